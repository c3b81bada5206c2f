/*
 * Encodes single characters as UTF-8, and counts, picks out and cuts characters in UTF-8 text. The
 * second part decodes nothing: it only tells continuation bytes from the others, so it relies on
 * well-formed text.
 */
#include "utf8.h"

#include "expects.h"

namespace barvohm {

std::string utf8(char32_t character) {
    expects(character <= 0x10FFFF, "a Unicode code point");
    std::string text;
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        // The upper five bits go into the first byte and the lower six into the second: U+00B5
        // becomes C2 B5.
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (character >> 18));
        text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
    return text;
}

namespace {

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += continues(byte) ? 0 : 1;
    return count;
}

std::string_view characterAt(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && continues(text[end])) ++end;
    return text.substr(at, end - at);
}

std::string shortened(std::string_view text, std::size_t longest) {
    if (text.size() <= longest) return std::string(text);
    // The byte at the cut is the first one left out. If it continues a character, the cut moves
    // back to that character's start, so the result may keep fewer bytes than the limit.
    std::size_t cut = longest;
    while (cut > 0 && continues(text[cut])) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

std::string quoted(std::string_view text) {
    constexpr std::size_t kLongestQuote = 40;
    return '"' + shortened(text, kLongestQuote) + '"';
}

}  // namespace barvohm
