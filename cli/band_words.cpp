/*
 * Turns the colour words of a resistor into positions in the colour tables, or into a refusal that
 * says what is wrong. The number of words, with the band count if one is given, selects an
 * arrangement: the ordered list of what each band means. readBandWords() then reads word by word
 * against that list and stops at the first one that does not fit. readTolerance() stands apart and
 * takes a single tolerance, written as a percentage or as a colour.
 */
#include "band_words.h"

#include <array>
#include <string>

#include "colour_words.h"
#include "core/band_tables.h"
#include "core/utf8.h"

namespace barvohm::cli {
namespace {

// The order of colours matters, because a colour's position in this span is the value that is
// read. The span does not own the table behind it.
struct BandKind {
    std::string_view name;
    std::span<const std::string_view> colours;
};

// The three digit bands share one table but are separate objects, since readBandWords() tells the
// kinds apart by address.
const BandKind kFirstDigit{"first digit", NomChiffre};
const BandKind kSecondDigit{"second digit", NomChiffre};
const BandKind kThirdDigit{"third digit", NomChiffre};
const BandKind kMultiplier{"multiplier", IecMultiplierNames};
const BandKind kTolerance{"tolerance", IecToleranceNames};
// The digit colours that have a coefficient: all but white.
const BandKind kTemperatureCoefficient{"temperature coefficient",
                                       std::span(NomChiffre).first(kDigitCount - 1)};

// The bands of a resistor, first band first.
struct Arrangement {
    // May be one more than the number of bands listed, when the tolerance band is left out.
    int bandCount;
    std::span<const BandKind* const> bands;
};

// These arrays live at namespace scope because an Arrangement only refers to them and is returned
// by value.
const std::array<const BandKind*, 3> kTwoDigits = {&kFirstDigit, &kSecondDigit, &kMultiplier};
const std::array<const BandKind*, 4> kTwoDigitsTolerance = {&kFirstDigit, &kSecondDigit,
                                                            &kMultiplier, &kTolerance};
const std::array<const BandKind*, 4> kThreeDigits = {&kFirstDigit, &kSecondDigit, &kThirdDigit,
                                                     &kMultiplier};
const std::array<const BandKind*, 5> kThreeDigitsTolerance = {
    &kFirstDigit, &kSecondDigit, &kThirdDigit, &kMultiplier, &kTolerance};
const std::array<const BandKind*, 6> kThreeDigitsToleranceCoefficient = {
    &kFirstDigit, &kSecondDigit, &kThirdDigit, &kMultiplier, &kTolerance, &kTemperatureCoefficient};

// Four colours without a count mean two digits, multiplier and tolerance; with a count of 5 they
// mean three digits and multiplier. Fewer than three or more than six colours give nothing.
std::optional<Arrangement> arrangement(std::size_t colourCount, std::optional<int> bandCount) {
    std::optional<Arrangement> found;
    switch (colourCount) {
        case 3:
            // Three colours are a 3-band resistor, or a 4-band one without its tolerance if 4 was
            // asked for.
            found = Arrangement{bandCount == 4 ? 4 : 3, kTwoDigits};
            break;
        case 4:
            found =
                bandCount == 5 ? Arrangement{5, kThreeDigits} : Arrangement{4, kTwoDigitsTolerance};
            break;
        case 5:
            found = Arrangement{5, kThreeDigitsTolerance};
            break;
        case 6:
            found = Arrangement{6, kThreeDigitsToleranceCoefficient};
            break;
    }
    // Catches a count that does not suit the colours, such as 5 colours for 4 bands.
    if (found && bandCount && found->bandCount != *bandCount) return std::nullopt;
    return found;
}

// Brings spellings of a percentage to one form: "0.5 %" and "0,5" both become "0,5".
std::string withoutBlanksAndPercent(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c == '.') {
            kept += ',';
        } else if (c != ' ' && c != '%') {
            kept += c;
        }
    }
    return kept;
}

}  // namespace

std::variant<BandWords, Refusal> readBandWords(std::span<const std::string_view> words,
                                               std::optional<int> bandCount) {
    const auto resistor = arrangement(words.size(), bandCount);
    if (!resistor) {
        std::string message = "a resistor of " +
                              (bandCount ? std::to_string(*bandCount) + " bands" : "3 to 6 bands") +
                              " cannot have " + std::to_string(words.size()) + " colours";
        return Refusal{"band_count", std::move(message)};
    }

    const auto bands = resistor->bands;
    // Fields without a band keep these values: a resistor of two digits has digit3 at 0, and a
    // missing tolerance or coefficient stays empty, which differs from position 0.
    BandWords read{resistor->bandCount, 0, 0, 0, 0, std::nullopt, std::nullopt};
    // Each arrangement lists as many bands as there were words, so words[i] stays in range.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const auto colour = readColour(words[i]);
        if (!colour) {
            return Refusal{"unknown_colour", quoted(words[i]) + " is not a colour of the code"};
        }
        // The word is a known colour by now, but this band may not take it. The refusal then names
        // the colours that it does take.
        const auto position = positionOn(bands[i]->colours, *colour);
        if (!position) {
            std::string message = "the ";
            (message += bands[i]->name) += " band cannot be ";
            (message += englishName(*colour)) += "; it takes ";
            message += englishNames(bands[i]->colours);
            return Refusal{"colour_not_allowed", std::move(message)};
        }
        const BandKind* kind = bands[i];
        // Compares addresses, not names, so the arrangements must point to the shared constants
        // and not to copies.
        if (kind == &kFirstDigit) read.digit1 = *position;
        if (kind == &kSecondDigit) read.digit2 = *position;
        if (kind == &kThirdDigit) read.digit3 = *position;
        if (kind == &kMultiplier) read.multiplier = *position;
        if (kind == &kTolerance) read.tolerance = *position;
        if (kind == &kTemperatureCoefficient) read.temperatureCoefficient = *position;
    }
    return read;
}

std::optional<int> readTolerance(std::string_view word) {
    const std::string percentage = withoutBlanksAndPercent(word);
    for (std::size_t i = 0; i < ItemsToler.size(); ++i) {
        // Both sides pass through the same function, so the spacing and decimal sign of ItemsToler
        // do not matter. The result is the index of the first match.
        if (percentage == withoutBlanksAndPercent(ItemsToler[i])) return static_cast<int>(i);
    }
    // A number is a percentage, never a colour's digit: 5 is not green.
    if (word.find_first_of("0123456789") != std::string_view::npos) return std::nullopt;
    if (const auto colour = readColour(word)) return positionOn(NomToler, *colour);
    return std::nullopt;
}

}  // namespace barvohm::cli
