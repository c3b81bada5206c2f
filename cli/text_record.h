// A record as one line of text with the window's texts, fields separated by tabs: the bands'
// item texts, the value text, a tolerance no band shows, the colours and "E6 4,7 K"
// for each standard value; an SMD code's kind, or "3-digit 472" for each kind of code of a value;
// the series and "4,7 K + 220 = 4,92 K (0 %)" for each combination. A refusal is its message
// alone.
#pragma once

#include <ostream>

#include "record.h"

namespace barvohm::cli {

enum class ColourNames { English, Czech };

void writeText(const Record& record, ColourNames names, std::ostream& out);

// The bands' colours: their full English names parted by blanks ("yellow violet red gold"), or the
// window's colour description of their Czech names ("žlutá, fialov,  rudá, zl").
void writeColours(const std::vector<Band>& bands, ColourNames names, std::ostream& out);

}  // namespace barvohm::cli
