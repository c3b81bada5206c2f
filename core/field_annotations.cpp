#include "field_annotations.h"

#include <algorithm>
#include <array>
#include <span>

#include "ascii_text.h"
#include "not_fitted_words.h"

namespace barvohm {
namespace {

bool isAnyOf(std::string_view word, std::span<const std::string_view> lowerWords) {
    return std::any_of(lowerWords.begin(), lowerWords.end(),
                       [&](std::string_view lower) { return equalIgnoringCase(word, lower); });
}

// The length of a number at the start: digits, optionally a "." or "," and digits.
std::size_t numberLength(std::string_view text) {
    const std::size_t integer = digitRun(text, 0);
    if (integer == 0) return 0;
    if (integer + 1 < text.size() && (text[integer] == '.' || text[integer] == ',')) {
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
    return number > 0 && isAnyOf(word.substr(number), units);
}

bool isTolerance(std::string_view word) {
    static constexpr std::array<std::string_view, 1> kUnits = {"%"};
    return isQuantity(withoutSign(word), kUnits);
}

bool isPower(std::string_view word) {
    static constexpr std::array<std::string_view, 2> kUnits = {"w", "mw"};
    // 1/4W, 1/16W
    const std::size_t numerator = digitRun(word, 0);
    if (numerator > 0 && numerator < word.size() && word[numerator] == '/') {
        const std::size_t denominator = digitRun(word, numerator + 1);
        return denominator > 0 && isAnyOf(word.substr(numerator + 1 + denominator), kUnits);
    }
    return isQuantity(word, kUnits);
}

bool isTemperatureCoefficient(std::string_view word) {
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
    return digitRun(word, 0) == 4 && equalIgnoringCase(word.substr(4), "metric");
}

bool isLabel(std::string_view word) {
    static constexpr std::array<std::string_view, 7> kLabels = {
        "r", "res", "resistor", "ohm", "ohms", "\xCE\xA9", "\xE2\x84\xA6"};
    return isAnyOf(word, kLabels);
}

}  // namespace

bool isPackageSize(std::string_view word) {
    static constexpr std::array<std::string_view, 11> kSizes = {
        "01005", "0201", "0402", "0603", "0805", "1206", "1210", "1812", "2010", "2512", "2920"};
    return std::find(kSizes.begin(), kSizes.end(), word) != kSizes.end();
}

WordRole roleOf(std::string_view word) {
    if (isNotFittedMarker(word)) return WordRole::NotFittedMarker;
    if (isTolerance(word) || isPower(word) || isTemperatureCoefficient(word) || isVoltage(word) ||
        isPackage(word) || isLabel(word)) {
        return WordRole::Annotation;
    }
    return WordRole::Other;
}

std::optional<std::string_view> otherPartKind(std::string_view word) {
    struct Kind {
        std::string_view word;
        std::string_view kind;
    };
    static constexpr std::array<Kind, 13> kKinds = {{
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
    }};
    for (const Kind& kind : kKinds) {
        if (equalIgnoringCase(word, kind.word)) return kind.kind;
    }
    return std::nullopt;
}

}  // namespace barvohm
