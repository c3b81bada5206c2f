// A record as one line of text with the window's texts, fields separated by tabs: the bands'
// item texts, the value text, the colour description and "E6 4,7 K" for each standard value. A
// refusal is its message alone.
#pragma once

#include <ostream>

#include "record.h"

namespace barvohm::cli {

void writeText(const Record& record, std::ostream& out);

}  // namespace barvohm::cli
