/*
 * Sorts the single words of a text field: marks for parts not fitted, annotations such as
 * tolerance, power or package, and the rest. Small tests each match a whole word, mostly a number
 * followed by a unit, and roleOf combines them. isKnownWord and isPartNumber build on roleOf and
 * on the resistance reader, so a word added to one of the lists here changes their answers as
 * well.
 */
#include "field_annotations.h"

#include <algorithm>
#include <array>
#include <span>

#include "ascii_text.h"
#include "not_fitted_words.h"
#include "resistance_notation.h"

namespace barvohm {
namespace {

bool isAnyOf(std::string_view word, std::span<const std::string_view> lowerWords) {
    return std::any_of(lowerWords.begin(), lowerWords.end(),
                       [&](std::string_view lower) { return equalIgnoringCase(word, lower); });
}

// The length of a number at the start: digits, optionally a "." or "," and digits; the digits
// before the mark may be left out, as in ".1%" and ".25W".
std::size_t numberLength(std::string_view text) {
    // A mark with no digit after it is left out of the length: "5." gives 1, and the leftover "."
    // then matches no unit. ".25W" gives 3, and "." alone gives 0.
    const std::size_t integer = digitRun(text, 0);
    if (integer < text.size() && (text[integer] == '.' || text[integer] == ',')) {
        const std::size_t fraction = digitRun(text, integer + 1);
        if (fraction > 0) return integer + 1 + fraction;
    }
    return integer;
}

std::string_view withoutSign(std::string_view word) {
    if (!word.empty() && word[0] == '-') word.remove_prefix(1);
    return word;
}

// A number followed by exactly one of the given small-letter units.
bool isQuantity(std::string_view word, std::span<const std::string_view> units) {
    const std::size_t number = numberLength(word);
    // A bare unit fails for want of a number, and a bare number fails because the empty rest
    // matches no unit.
    return number > 0 && isAnyOf(word.substr(number), units);
}

bool isPower(std::string_view word) {
    static constexpr std::array<std::string_view, 2> kUnits = {"w", "mw"};
    // 1/4W, 1/16W
    const std::size_t numerator = digitRun(word, 0);
    // Once digits and a slash are found the word is decided here. In "1/4W" one digit stands on
    // either side and "W" is left to match; "1/W" fails for its missing denominator.
    if (numerator > 0 && numerator < word.size() && word[numerator] == '/') {
        const std::size_t denominator = digitRun(word, numerator + 1);
        return denominator > 0 && isAnyOf(word.substr(numerator + 1 + denominator), kUnits);
    }
    return isQuantity(word, kUnits);
}

bool isTemperatureCoefficient(std::string_view word) {
    // The degree sign is given as its UTF-8 bytes. The literal is split before "c" because a hex
    // escape takes in every hex digit that follows, and "c" is one.
    static constexpr std::array<std::string_view, 4> kUnits = {"ppm", "ppm/k", "ppm/c",
                                                               "ppm/\xC2\xB0"
                                                               "c"};
    return isQuantity(withoutSign(word), kUnits);
}

bool isVoltage(std::string_view word) {
    static constexpr std::array<std::string_view, 2> kUnits = {"v", "kv"};
    return isQuantity(word, kUnits);
}

bool isPackage(std::string_view word) {
    static constexpr std::array<std::string_view, 5> kKinds = {"smd", "smt", "tht", "axial",
                                                               "melf"};
    if (isPackageSize(word) || isAnyOf(word, kKinds)) return true;
    // R0603, a footprint's name; 1608Metric, the metric name of 0603.
    if (word.size() > 1 && (word[0] == 'R' || word[0] == 'r') && isPackageSize(word.substr(1))) {
        return true;
    }
    // Four digits of any value pass before "metric"; they are not looked up among the sizes.
    return digitRun(word, 0) == 4 && equalIgnoringCase(word.substr(4), "metric");
}

// Words that mark a part that is no fixed resistor, with the kind of part.
struct OtherPart {
    std::string_view word;
    std::string_view kind;
};

// otherPartKind compares these with the whole word, isPartNumber with the start of it. A short
// entry such as "pot" therefore bars every part number beginning with those letters.
constexpr OtherPart kOtherParts[] = {
    {"ntc", "a thermistor"},
    {"ptc", "a thermistor"},
    {"thermistor", "a thermistor"},
    {"pot", "a potentiometer"},
    {"poti", "a potentiometer"},
    {"potentiometer", "a potentiometer"},
    {"trim", "a potentiometer"},
    {"trimmer", "a potentiometer"},
    {"trimpot", "a potentiometer"},
    {"vdr", "a varistor"},
    {"varistor", "a varistor"},
    {"ldr", "a light-dependent resistor"},
    {"fuse", "a fuse"},
};

bool isLabel(std::string_view word) {
    // The two escaped entries are the Greek capital omega and the separate ohm sign in UTF-8,
    // which look alike but differ in bytes.
    static constexpr std::array<std::string_view, 10> kLabels = {
        "r",        "res",          "resistor", "ohm",       "ohms",
        "\xCE\xA9", "\xE2\x84\xA6", "tol",      "tolerance", "series"};
    return isAnyOf(word, kLabels);
}

// The preferred-value series a value is taken from: "E96 series".
bool isSeriesName(std::string_view word) {
    static constexpr std::array<std::string_view, 7> kSeries = {"e3",  "e6",  "e12", "e24",
                                                                "e48", "e96", "e192"};
    return isAnyOf(word, kSeries);
}

}  // namespace

bool isPackageSize(std::string_view word) {
    static constexpr std::array<std::string_view, 11> kSizes = {
        "01005", "0201", "0402", "0603", "0805", "1206", "1210", "1812", "2010", "2512", "2920"};
    return std::find(kSizes.begin(), kSizes.end(), word) != kSizes.end();
}

bool isTolerance(std::string_view word) {
    static constexpr std::array<std::string_view, 1> kUnits = {"%"};
    return isQuantity(withoutSign(word), kUnits);
}

WordRole roleOf(std::string_view word) {
    // The marker is tested first, so a word that would also pass as an annotation still counts as
    // a marker.
    if (isNotFittedMarker(word)) return WordRole::NotFittedMarker;
    if (isTolerance(word) || isPower(word) || isTemperatureCoefficient(word) || isVoltage(word) ||
        isPackage(word) || isLabel(word) || isSeriesName(word)) {
        return WordRole::Annotation;
    }
    return WordRole::Other;
}

std::optional<std::string_view> otherPartKind(std::string_view word) {
    for (const OtherPart& part : kOtherParts) {
        if (equalIgnoringCase(word, part.word)) return part.kind;
    }
    return std::nullopt;
}

bool isKnownWord(std::string_view word) {
    // Any reading other than NotAResistance makes the word known, not just one that yields ohms.
    return roleOf(word) != WordRole::Other ||
           readResistance(word).kind != ResistanceReading::Kind::NotAResistance;
}

bool isPartNumber(std::string_view word) {
    constexpr std::size_t kShortest = 6;
    const auto count = [&](auto test) { return std::count_if(word.begin(), word.end(), test); };
    const auto isLetter = [](char c) { return lowerAscii(c) >= 'a' && lowerAscii(c) <= 'z'; };
    const auto isPartNumberChar = [&](char c) {
        return isLetter(c) || isDigit(c) || c == '-' || c == '.' || c == '/';
    };
    // The word needs six characters or more, all from the permitted set, with at least two letters
    // and two digits. "1608Metric" meets all that, but roleOf already claims it. Here only a
    // reading in ohms rules a word out, a narrower test than in isKnownWord.
    if (word.size() < kShortest || count(isPartNumberChar) != std::ssize(word) ||
        count(isLetter) < 2 || count(isDigit) < 2 || roleOf(word) != WordRole::Other ||
        readResistance(word).kind == ResistanceReading::Kind::Ohms) {
        return false;
    }
    // NTCLE100E3103 is a thermistor's.
    return std::none_of(std::begin(kOtherParts), std::end(kOtherParts), [&](const OtherPart& part) {
        return startsWithIgnoringCase(word, part.word);
    });
}

}  // namespace barvohm
