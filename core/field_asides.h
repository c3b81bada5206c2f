// The parts of a value field that say nothing of its value, left out before its words are read:
// a manufacturer's part number after a lone hyphen ("10k - RC0805FR-0710KL") or before a value in
// brackets ("RT0603BRD071ML (1M)"), and a note in brackets ("0R(Board_Mounted)") whose words are
// none that a value field holds. A bracket that may say the part is not fitted, by a word of
// negation or of choice ("no", "nicht", "optional") or by letters beyond ASCII that no list here
// knows, is no note: its words stay, and leave the field unknown unless they are understood.
#pragma once

#include <string>
#include <string_view>

namespace barvohm {

// The field with those parts blanked out, at the same places.
std::string withoutAsides(std::string_view field);

}  // namespace barvohm
