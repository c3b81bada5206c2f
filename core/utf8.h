// Characters as UTF-8, the encoding of every text the core hands to its window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace barvohm {

// The UTF-8 form of one character, for the decimal separator.
std::string utf8(char32_t character);

// The text whole if it has at most `limit` bytes; else its start of at most `limit` bytes, cut
// between two UTF-8 sequences, followed by "...". For quoting what may be a megabyte.
std::string shortened(std::string_view text, std::size_t limit);

}  // namespace barvohm
