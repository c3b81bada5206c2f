/*
 * Appends strings and ohms as JSON to a growing text. appendJsonString() copies plain ASCII and
 * valid UTF-8 sequences as they are, escapes quotes, backslashes and control characters, and puts
 * a replacement character for each byte that starts no valid sequence, so what it appends is valid
 * UTF-8 whatever the input.
 */
#include "json_text.h"

#include "json_number.h"

namespace barvohm::cli {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence that starts at `at`, 0 if none does (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The range of the second byte, narrowed below for four leads: after E0 a byte under A0 and
    // after F0 one under 90 would be overlong, after ED one above 9F would be a surrogate, and
    // after F4 one above 8F would pass U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this check also keeps byte() within
    // the text.
    if (at + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

void appendEscaped(char c, std::string& out) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    const auto code = static_cast<unsigned char>(c);
    out += "\\u00";
    out += kHex[code >> 4];
    out += kHex[code & 0xF];
}

}  // namespace

void appendJsonString(std::string_view text, std::string& out) {
    out += '"';
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x80) {
            const std::size_t length = sequenceLength(text, at);
            if (length == 0) {
                out += kReplacement;
                // One byte is skipped, not the length its lead promised, so the next byte is still
                // read: C3 41 gives the replacement character and then A.
                ++at;
            } else {
                out += text.substr(at, length);
                at += length;
            }
            continue;
        }
        if (code < 0x20 || c == '"' || c == '\\') {
            appendEscaped(c, out);
        } else {
            out += c;
        }
        ++at;
    }
    out += '"';
}

void appendJsonOhms(double ohms, std::string& out) {
    out += ohmsJson(ohms).dump();
}

}  // namespace barvohm::cli
