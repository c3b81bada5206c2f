#include "colour_words.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/ascii_text.h"
#include "core/band_tables.h"

namespace barvohm::cli {
namespace {

struct Colour {
    std::string_view english;
    std::string_view czech;
};

// The digit colours in digit order, so that a digit indexes its colour, then gold and silver.
const std::array<Colour, 12>& colours() {
    static const std::array<Colour, 12> table = {{
        {"black", NomChiffre[0]},
        {"brown", NomChiffre[1]},
        {"red", NomChiffre[2]},
        {"orange", NomChiffre[3]},
        {"yellow", NomChiffre[4]},
        {"green", NomChiffre[5]},
        {"blue", NomChiffre[6]},
        {"violet", NomChiffre[7]},
        {"grey", NomChiffre[8]},
        {"white", NomChiffre[9]},
        {"gold", NomToler[1]},
        {"silver", NomToler[0]},
    }};
    return table;
}

// The capitals of the letters that the Czech names hold, with their small letters.
constexpr std::pair<std::string_view, std::string_view> kCzechCapitals[] = {
    {"Á", "á"}, {"Č", "č"}, {"Ě", "ě"}, {"Í", "í"}, {"Ř", "ř"}, {"Š", "š"}, {"Ž", "ž"},
};

std::string_view withoutLeadingBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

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
    if (small.size() == 1 && small[0] >= '0' && small[0] <= '9') {
        return colours()[static_cast<std::size_t>(small[0] - '0')].czech;
    }
    if (small == "gray") return readColour("grey");
    for (const Colour& colour : colours()) {
        if (small == colour.english || small == withoutLeadingBlanks(colour.czech)) {
            return colour.czech;
        }
    }
    return std::nullopt;
}

std::string_view englishName(std::string_view czechName) {
    for (const Colour& colour : colours()) {
        if (colour.czech == czechName) return colour.english;
    }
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
