/*
 * Cuts a field in one pass from left to right. splitFieldWords hands separatorLength the word
 * gathered so far, since a comma, hyphen or slash parts or joins by what stands around it. The
 * words are views and no copies, so the field's characters must outlive them.
 */
#include "field_words.h"

#include "ascii_text.h"

namespace barvohm {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kPlusMinus = "\xC2\xB1";

bool alwaysParts(char c) {
    switch (c) {
        case ' ':
        case '\t':
        case '\r':
        case '\n':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case ';':
        case '_':
        case '|':
        case '+':
        case '"':
        case '\\':
            return true;
        default:
            return false;
    }
}

// The length of the separator at `at`, 0 if the character there belongs to a word.
std::size_t separatorLength(std::string_view field, std::size_t at, std::string_view word) {
    const std::string_view rest = field.substr(at);
    // Both marks take two bytes in UTF-8; a length of 1 would leave the second byte at the head of
    // the next word.
    if (rest.starts_with(kNoBreakSpace) || rest.starts_with(kPlusMinus)) return 2;
    const char c = field[at];
    if (alwaysParts(c)) return 1;
    const bool digitBefore = !word.empty() && isDigit(word.back());
    const bool digitAfter = at + 1 < field.size() && isDigit(field[at + 1]);
    switch (c) {
        case ',':
            // 0,1% stays whole, while the comma in 1k,5% parts, as k stands before it.
            return digitBefore && digitAfter ? 0 : 1;
        case '-':
            // -0,1% keeps its sign, but RC0805FR-0710KL falls into RC0805FR and 0710KL, as a word
            // has already begun.
            return word.empty() && digitAfter ? 0 : 1;
        case '/': {
            // A fraction has a whole number over it (1/4W); after a value (0R22/5W) the slash
            // parts.
            const bool wholeBefore = !word.empty() && digitRun(word, 0) == word.size();
            if (wholeBefore && digitAfter) return 0;
            if (endsWithIgnoringCase(word, "ppm")) return 0;
            const bool notApplicable = equalIgnoringCase(word, "n") && at + 1 < field.size() &&
                                       (field[at + 1] == 'a' || field[at + 1] == 'A');
            return notApplicable ? 0 : 1;
        }
        default:
            return 0;
    }
}

}  // namespace

std::vector<std::string_view> splitFieldWords(std::string_view field) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < field.size()) {
        const std::size_t separator = separatorLength(field, at, field.substr(start, at - start));
        if (separator == 0) {
            ++at;
            continue;
        }
        // Separators in a row, as in "10k, 1%", have no word between them and add none.
        if (at > start) words.push_back(field.substr(start, at - start));
        at += separator;
        start = at;
    }
    if (at > start) words.push_back(field.substr(start, at - start));
    return words;
}

}  // namespace barvohm
