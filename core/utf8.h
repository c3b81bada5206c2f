// Characters as UTF-8, the encoding of every text the core hands to its window.
#pragma once

#include <string>

namespace barvohm {

// The UTF-8 form of one character, for the decimal separator.
std::string utf8(char32_t character);

}  // namespace barvohm
