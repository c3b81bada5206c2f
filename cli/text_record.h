// A record as one line of text with the window's texts, fields separated by tabs: the bands'
// item texts, the value text, a tolerance no band shows, the colour description and "E6 4,7 K"
// for each standard value; an SMD code's kind, or "3-digit 472" for each kind of code of a value;
// the series and "4,7 K + 220 = 4,92 K (0 %)" for each combination. A refusal is its message
// alone.
#pragma once

#include <ostream>

#include "record.h"

namespace barvohm::cli {

void writeText(const Record& record, std::ostream& out);

}  // namespace barvohm::cli
