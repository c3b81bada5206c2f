// A parts list's value field cut into words: "0805, 10k, 1/16W (DNP)" is 0805, 10k, 1/16W and
// DNP. Blanks, brackets, semicolons, underscores, bars, plus signs, backslashes, "±" and no-break
// spaces always part words; a comma only where it is no decimal mark, a slash only where it is no
// fraction (1/4W, but 0R22/5W parts), no "N/A" and no "ppm/K", a hyphen only where it is no sign
// before a digit.
#pragma once

#include <string_view>
#include <vector>

namespace barvohm {

// Views into the field, in order.
std::vector<std::string_view> splitFieldWords(std::string_view field);

}  // namespace barvohm
