/*
 * Translates between the ways of writing a colour, with the Czech name from the codeColours table
 * as the common key. readColour brings a word to small letters and returns the table's own
 * spelling, leading blank included; englishName and positionOn compare that spelling exactly, so
 * they need names taken from the tables.
 */
#include "colour_words.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/ascii_text.h"
#include "core/colour_names.h"

namespace barvohm::cli {
namespace {

// The capitals of the letters that the Czech names hold, with their small letters.
constexpr std::pair<std::string_view, std::string_view> kCzechCapitals[] = {
    {"Á", "á"}, {"Č", "č"}, {"Ě", "ě"}, {"Í", "í"}, {"Ř", "ř"}, {"Š", "š"}, {"Ž", "ž"},
};

std::string_view withoutLeadingBlanks(std::string_view text) {
    // For a text that is empty or all blanks the search gives npos, at which substr would throw;
    // the text's size gives an empty view instead.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// Works on UTF-8 bytes. In "ŽLUTÁ" the first two bytes match a capital of the table and are
// replaced together, L, U and T go through lowerAscii one by one, and the last two bytes match
// again.
std::string smallLetters(std::string_view word) {
    std::string small;
    for (std::size_t i = 0; i < word.size();) {
        const auto capital =
            std::find_if(std::begin(kCzechCapitals), std::end(kCzechCapitals),
                         [&](const auto& pair) { return word.substr(i).starts_with(pair.first); });
        if (capital != std::end(kCzechCapitals)) {
            small += capital->second;
            i += capital->first.size();
        } else {
            small += lowerAscii(word[i++]);
        }
    }
    return small;
}

}  // namespace

std::optional<std::string_view> readColour(std::string_view word) {
    const std::string small = smallLetters(withoutLeadingBlanks(word));
    // The digit is used as an index, so the table's first ten colours must stand in the order of
    // their digits. A longer number such as "10" is not taken as a digit.
    if (small.size() == 1 && small[0] >= '0' && small[0] <= '9') {
        return codeColours()[static_cast<std::size_t>(small[0] - '0')].czech;
    }
    // The table is searched for one English spelling, so the other is sent through once more;
    // "grey" does not come back here.
    if (small == "gray") return readColour("grey");
    for (const NamedColour& colour : codeColours()) {
        if (small == colour.english || small == withoutLeadingBlanks(colour.czech)) {
            return colour.czech;
        }
    }
    return std::nullopt;
}

std::string_view englishName(std::string_view czechName) {
    for (const NamedColour& colour : codeColours()) {
        if (colour.czech == czechName) return colour.english;
    }
    // A name that is not in the table gives an empty view.
    return {};
}

std::optional<int> positionOn(std::span<const std::string_view> bandNames,
                              std::string_view czechName) {
    const auto found = std::find(bandNames.begin(), bandNames.end(), czechName);
    if (found == bandNames.end()) return std::nullopt;
    return static_cast<int>(found - bandNames.begin());
}

std::string englishNames(std::span<const std::string_view> bandNames) {
    std::string names;
    for (std::string_view czech : bandNames) {
        if (!names.empty()) names += ", ";
        names += englishName(czech);
    }
    return names;
}

}  // namespace barvohm::cli
