/*
 * Works on a copy of the field and overwrites what says nothing of the value with spaces, so that
 * the rest keeps its places. Three passes share the one string: a part number after a lone hyphen,
 * notes in brackets, then a part number before a bracket. The last pass relies on the second: in
 * "RT0603BRD071ML (1M) (Board_Mounted)" the bracket with the value closes the field once the note
 * is blank.
 */
#include "field_asides.h"

#include <algorithm>
#include <span>
#include <vector>

#include "ascii_text.h"
#include "field_annotations.h"
#include "field_words.h"
#include "not_fitted_words.h"

namespace barvohm {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Fills the places from `from` up to, but not including, `to`; needs from <= to <= text.size().
void blank(std::string& text, std::size_t from, std::size_t to) {
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(from),
              text.begin() + static_cast<std::ptrdiff_t>(to), ' ');
}

bool isPartNumberToken(std::string_view text) {
    return !text.empty() && text.find_first_of(kBlanks) == std::string_view::npos &&
           isPartNumber(text);
}

// Words of negation or of choice in the languages of the not-fitted markers: a bracket that holds
// one may say that the part is left out.
bool mayTellNotFitted(std::string_view word) {
    static constexpr std::string_view kWords[] = {
        "no",   "not",         "non",     "none",     "without", "nicht", "kein",
        "ohne", "ne",          "pas",     "sans",     "bez",     "nie",   "senza",
        "sin",  "omit",        "omitted", "optional", "option",  "opt",   "variant",
        "alt",  "alternative", "tbd",     "leave",    "open",    "empty", "reserved"};
    return std::any_of(std::begin(kWords), std::end(kWords),
                       [&](std::string_view lower) { return equalIgnoringCase(word, lower); });
}

bool isNote(std::string_view content) {
    if (std::any_of(content.begin(), content.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        return false;
    }
    const std::vector<std::string_view> words = splitFieldWords(content);
    if (words.empty()) return false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A not-fitted phrase may begin at any word, so it is tried from each position on.
        if (isKnownWord(words[i]) || otherPartKind(words[i]) || mayTellNotFitted(words[i]) ||
            notFittedPhraseLength(std::span(words).subspan(i)) > 0) {
            return false;
        }
    }
    return true;
}

// "10k - RC0805FR-0710KL": the part number after the hyphen.
void blankPartNumberAfterHyphen(std::string& text) {
    const std::size_t hyphen = text.find(" - ");
    // The first " - " decides: a second one would leave blanks in the rest, which
    // isPartNumberToken refuses. The trimmed view points into a temporary string that lives until
    // the end of this condition.
    if (hyphen != std::string::npos && isPartNumberToken(trimmed(text.substr(hyphen + 3)))) {
        blank(text, hyphen, text.size());
    }
}

void blankNotes(std::string& text) {
    constexpr std::string_view kOpenings = "([";
    for (std::size_t open = text.find_first_of(kOpenings); open != std::string::npos;
         open = text.find_first_of(kOpenings, open + 1)) {
        const std::size_t close = text.find(text[open] == '(' ? ')' : ']', open + 1);
        if (close == std::string::npos) return;
        if (isNote(std::string_view(text).substr(open + 1, close - open - 1))) {
            // Blanking keeps the length of the text, so `open` still holds for the next search.
            blank(text, open, close + 1);
        }
    }
}

// "RT0603BRD071ML (1M)": the part number before the only bracket, which closes the field.
void blankPartNumberBeforeBracket(std::string& text) {
    const std::size_t open = text.find_first_of("([");
    if (open == std::string::npos) return;
    const std::size_t close = text.find(text[open] == '(' ? ')' : ']', open + 1);
    // In "RT0603BRD071ML (1M)" open is 15 and close is 18: nothing follows, the text before is a
    // part number, and places 0 to 14 turn blank, which leaves the bracket with 1M.
    if (close == std::string::npos || !trimmed(std::string_view(text).substr(close + 1)).empty() ||
        !isPartNumberToken(trimmed(std::string_view(text).substr(0, open)))) {
        return;
    }
    blank(text, 0, open);
}

}  // namespace

std::string withoutAsides(std::string_view field) {
    std::string text(field);
    blankPartNumberAfterHyphen(text);
    blankNotes(text);
    blankPartNumberBeforeBracket(text);
    return text;
}

}  // namespace barvohm
