// Characters as UTF-8, the encoding of every text the core hands to its window, and texts quoted
// in messages by whole characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace barvohm {

// The UTF-8 form of one character, for the decimal separator.
std::string utf8(char32_t character);

// The count of characters: of bytes that are no continuation of a UTF-8 sequence.
std::size_t characterCount(std::string_view text);

// The character that starts at byte `at`, with its continuation bytes.
std::string_view characterAt(std::string_view text, std::size_t at);

// The text, or its first `longest` bytes cut before a whole character and "..." after, so that a
// message about an input of megabytes stays a line.
std::string shortened(std::string_view text, std::size_t longest);

// The text shortened to 40 bytes, in double quotes: how messages quote an input.
std::string quoted(std::string_view text);

}  // namespace barvohm
