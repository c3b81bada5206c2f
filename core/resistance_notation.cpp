#include "resistance_notation.h"

#include <charconv>
#include <cmath>
#include <string>

#include "ascii_text.h"

namespace barvohm {
namespace {

using Kind = ResistanceReading::Kind;

// How a prefix reads with no unit after it.
enum class Alone {
    Reads,
    MilliOrMega,  // m, which careless hands write for M
    NeedsUnit,    // u, which stands for micro where no µ is at hand, but also for microfarads
};

struct Prefix {
    std::string_view spelling;
    int exponent;
    bool caseBlind;
    Alone alone;
};

// Longest first, so that "meg" is not taken for "m" followed by "eg".
constexpr Prefix kPrefixes[] = {
    {"meg", 6, true, Alone::Reads},
    {"k", 3, true, Alone::Reads},
    {"M", 6, false, Alone::Reads},
    {"g", 9, true, Alone::Reads},
    {"m", -3, false, Alone::MilliOrMega},
    {"\xC2\xB5", -6, false, Alone::Reads},  // µ, the micro sign
    {"\xCE\xBC", -6, false, Alone::Reads},  // μ, mu
    {"u", -6, false, Alone::NeedsUnit},
};

bool isUnit(std::string_view text) {
    return equalIgnoringCase(text, "r") || equalIgnoringCase(text, "ohm") ||
           equalIgnoringCase(text, "ohms") || text == "\xCE\xA9" /* Ω, omega */ ||
           text == "\xE2\x84\xA6" /* Ω, ohm sign */;
}

// Potentiometers carry their taper as a letter after the value: 10kB, 100KA.
bool isTaper(std::string_view text) {
    return text.size() == 1 && (equalIgnoringCase(text, "a") || equalIgnoringCase(text, "b") ||
                                equalIgnoringCase(text, "c"));
}

std::optional<Prefix> prefixOf(std::string_view text) {
    for (const Prefix& prefix : kPrefixes) {
        const bool starts = prefix.caseBlind ? startsWithIgnoringCase(text, prefix.spelling)
                                             : text.starts_with(prefix.spelling);
        if (starts) return prefix;
    }
    return std::nullopt;
}

ResistanceReading notAResistance() {
    return {Kind::NotAResistance, 0, {}};
}

ResistanceReading unreadable(std::string_view why) {
    return {Kind::Unreadable, 0, why};
}

bool startsWithZero(std::string_view integer) {
    return integer.size() > 1 && integer[0] == '0';
}

ResistanceReading startingWithZero() {
    return unreadable("starts with a zero, as sizes and part numbers do");
}

// digits x 10^exponent, rounded once to the nearest double.
ResistanceReading ohms(std::string_view digits, int exponent) {
    std::string number(digits);
    number += 'e';
    number += std::to_string(exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        return unreadable("is too large or too small to be a resistance");
    }
    return {Kind::Ohms, value, {}};
}

// What follows the number: nothing, a unit, a prefix, a prefix and a unit.
ResistanceReading readSuffix(std::string_view suffix, std::string_view digits, int exponent,
                             bool thousandsOrDecimal, BareMilli bareMilli) {
    if (suffix.empty() || isUnit(suffix) || equalIgnoringCase(suffix, "e")) {
        if (thousandsOrDecimal) {
            return unreadable("has a mark that is either a decimal mark or a thousands separator");
        }
        return ohms(digits, exponent);
    }
    // A taper letter follows a value with its prefix (10kA); after a bare number A is as likely
    // the amperes of a current rating (R_0R_22.4A_0603).
    if (equalIgnoringCase(suffix, "a")) {
        return unreadable("ends in A, which may be amperes or a potentiometer's taper letter");
    }
    if (isTaper(suffix)) return unreadable("ends in a potentiometer's taper letter");
    const std::optional<Prefix> prefix = prefixOf(suffix);
    if (!prefix) return notAResistance();
    const std::string_view unit = suffix.substr(prefix->spelling.size());
    if (isTaper(unit)) return unreadable("ends in a potentiometer's taper letter");
    if (!unit.empty() && !isUnit(unit)) return notAResistance();
    if (unit.empty()) {
        switch (prefix->alone) {
            case Alone::Reads:
                break;
            case Alone::MilliOrMega:
                if (bareMilli == BareMilli::Milli) break;
                return unreadable("has an m without a unit, which may mean milli or mega");
            case Alone::NeedsUnit:
                return notAResistance();
        }
    }
    return ohms(digits, exponent + prefix->exponent);
}

// The letter in place of the decimal mark: E (after digits only), k, K, M, G; R here has more
// after it than the R notation.
ResistanceReading readLetterMark(std::string_view integer, char letter, std::string_view fraction,
                                 std::string_view rest) {
    std::string digits(integer);
    digits += fraction;
    const int exponent = -static_cast<int>(fraction.size());
    if (isTaper(rest)) return unreadable("ends in a potentiometer's taper letter");
    if (letter == 'R' || letter == 'r') return notAResistance();
    if (letter == 'E' || letter == 'e') {
        return unreadable("has an E between digits, which may be an exponent or the ohm letter");
    }
    if (letter == 'm') return unreadable("has an m between digits, which may mean milli or mega");
    if (!rest.empty() && !isUnit(rest)) return notAResistance();
    const int prefixExponent = letter == 'M' ? 6 : letter == 'G' || letter == 'g' ? 9 : 3;
    return ohms(digits, exponent + prefixExponent);
}

bool isMarkLetter(char c) {
    switch (c) {
        case 'R':
        case 'r':
        case 'E':
        case 'e':
        case 'k':
        case 'K':
        case 'M':
        case 'm':
        case 'G':
        case 'g':
            return true;
        default:
            return false;
    }
}

}  // namespace

ResistanceReading readResistance(std::string_view word, BareMilli bareMilli) {
    if (const std::optional<RNotation> notation = splitRNotation(word)) {
        if (startsWithZero(notation->integer)) return startingWithZero();
        std::string digits(notation->integer);
        digits += notation->fraction;
        return ohms(digits, -static_cast<int>(notation->fraction.size()));
    }
    const std::size_t integerLength = digitRun(word, 0);
    const std::string_view integer = word.substr(0, integerLength);
    std::size_t at = integerLength;
    const bool markFollows = at + 1 < word.size() && isDigit(word[at + 1]);

    if (markFollows && isMarkLetter(word[at]) &&
        (!integer.empty() || word[at] == 'R' || word[at] == 'r')) {
        const std::string_view fraction = word.substr(at + 1, digitRun(word, at + 1));
        const std::string_view rest = word.substr(at + 1 + fraction.size());
        if (startsWithZero(integer)) return startingWithZero();
        return readLetterMark(integer, word[at], fraction, rest);
    }
    if (integer.empty()) return notAResistance();
    if (startsWithZero(integer)) return startingWithZero();

    std::string_view fraction;
    if (markFollows && (word[at] == '.' || word[at] == ',')) {
        fraction = word.substr(at + 1, digitRun(word, at + 1));
        at += 1 + fraction.size();
    }
    std::string digits(integer);
    digits += fraction;
    // 1,000 and 4.700 read as thousands in some countries and as decimals in others; with a
    // prefix (4.750k) only the decimal reading makes sense.
    const bool thousandsOrDecimal =
        fraction.size() == 3 && integer.size() <= 3 && integer[0] != '0';
    return readSuffix(word.substr(at), digits, -static_cast<int>(fraction.size()),
                      thousandsOrDecimal, bareMilli);
}

std::optional<RNotation> splitRNotation(std::string_view word) {
    const std::size_t mark = digitRun(word, 0);
    if (word.size() < 2 || mark == word.size() || (word[mark] != 'R' && word[mark] != 'r')) {
        return std::nullopt;
    }
    const std::string_view fraction = word.substr(mark + 1);
    if (digitRun(fraction, 0) != fraction.size()) return std::nullopt;
    return RNotation{word.substr(0, mark), fraction};
}

}  // namespace barvohm
