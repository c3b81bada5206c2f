/*
 * Turns printed resistor codes into exact decimal values and back, working on whole digits and a
 * power of ten so that no rounding enters. Reading starts in readSmdCode, which settles the length
 * and the allowed characters, then hands two digits and a letter to readEia96 and the rest to
 * readDigitCode; both rely on those checks. Writing starts in smdCodesOf, which reduces the value
 * once, refuses negatives and asks for each kind of code separately, so one kind can fail while
 * another succeeds. Both directions share the letter table and the E96 series, whose order gives
 * the EIA-96 numbers.
 */
#include "smd_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "ascii_text.h"
#include "standard_series.h"
#include "utf8.h"

namespace barvohm {
namespace {

// Leaves out the 1000 that closes the E96 table, which has no number of its own.
constexpr int kEia96Count = 96;
constexpr int kHighestMultiplierDigit = 9;

// The exponent applies to the three-digit E96 entry (100 to 976), not to a value between 1 and 10.
struct Eia96Letter {
    char letter;
    int exponent;
};

// The published letters; R, S and H are the older names of Y, X and B, read but not written.
constexpr std::array<Eia96Letter, 12> kEia96Letters = {{{'Z', -3},
                                                        {'Y', -2},
                                                        {'X', -1},
                                                        {'A', 0},
                                                        {'B', 1},
                                                        {'C', 2},
                                                        {'D', 3},
                                                        {'E', 4},
                                                        {'F', 5},
                                                        {'R', -2},
                                                        {'S', -1},
                                                        {'H', 1}}};
// These bounds must match the smallest and largest exponents in the table, or eia96Code refuses a
// value it could write or finds no letter for one it accepts.
constexpr int kLowestEia96Exponent = -3;
constexpr int kHighestEia96Exponent = 5;

std::optional<int> eia96Exponent(char letter) {
    for (const Eia96Letter& known : kEia96Letters) {
        if (known.letter == letter) return known.exponent;
    }
    return std::nullopt;
}

// `code` in capitals, `shown` as given, for the messages.
std::variant<SmdReading, std::string> readEia96(std::string_view code, std::string_view shown,
                                                char letter) {
    const int number = (code[0] - '0') * 10 + (code[1] - '0');
    if (number < 1 || number > kEia96Count) {
        return quoted(shown) + " is no EIA-96 code: its number " + std::string(code.substr(0, 2)) +
               " is not one of 01 to 96";
    }
    const auto exponent = eia96Exponent(letter);
    if (!exponent) {
        return quoted(shown) + " is no EIA-96 code: " + quoted(characterAt(shown, 2)) +
               " is not a multiplier letter (Z, Y, R, X, S, A, B, H, C, D, E, F)";
    }
    // Numbers start at 1 and the table at 0: 66B takes index 65, which holds 475, with exponent 1,
    // so 4750 ohms.
    return SmdReading{SmdKind::Eia96, {SerieE96[static_cast<std::size_t>(number - 1)], *exponent}};
}

// Digits with at most one R for the decimal point, or digits whose last is the multiplier.
std::variant<SmdReading, std::string> readDigitCode(std::string_view code, std::string_view shown) {
    const SmdKind kind = code.size() == 3 ? SmdKind::ThreeDigit : SmdKind::FourDigit;
    // One rule for every code: a leading 0 stands just before R (0R1, 0R10) or is the jumper's.
    if (code[0] == '0' && code[1] != 'R' && code.find_first_not_of('0') != std::string_view::npos) {
        return quoted(shown) +
               " is no code: a code starts with 0 only just before R or as the zero-ohm jumper";
    }
    const std::size_t mark = code.find('R');
    // The two searches agree for one R and also for none (both npos), so only a second R is
    // refused.
    if (mark != code.rfind('R')) {
        return quoted(shown) + " is no code: R marks the decimal point once";
    }
    std::int64_t digits = 0;
    for (const char c : code) {
        if (c != 'R') digits = digits * 10 + (c - '0');
    }
    if (mark != std::string_view::npos) {
        // The exponent is minus the count of digits after R: 4R7 gives 47 with -1, R47 gives 47
        // with -2, 100R gives 100 with 0.
        return SmdReading{kind, {digits, -static_cast<int>(code.size() - 1 - mark)}};
    }
    return SmdReading{kind, {digits / 10, static_cast<int>(digits % 10)}};
}

// The code of n significant digits (2 or 3) with the R notation below 10^(n-1).
SmdCode digitCode(DecimalOhms value, int n) {
    const std::string kind = n == 2 ? "3-digit" : "4-digit";
    if (value.digits == 0) return {std::string(static_cast<std::size_t>(n + 1), '0'), {}};
    // Every digit counts as significant, so the value must come without trailing zeros: 47 with
    // exponent 2 fits a 3-digit code, the same value as 4700 with exponent 0 would be refused.
    std::string digits = std::to_string(value.digits);
    const int count = static_cast<int>(digits.size());
    if (count > n) {
        return {{},
                "a " + kind + " code carries " + (n == 2 ? "two" : "three") +
                    " significant digits; the value has " + std::to_string(count)};
    }
    const int first = count - 1 + value.exponent;  // the exponent of the first digit
    if (first >= n - 1) {
        // For 4700 ohms first is 3: n = 2 gives multiplier 2 and the code 472, n = 3 gives
        // multiplier 1 and, with 47 padded to 470, the code 4701.
        const int multiplier = first - (n - 1);
        if (multiplier > kHighestMultiplierDigit) {
            return {{},
                    "above the largest " + kind + " code, " +
                        std::string(static_cast<std::size_t>(n) + 1, '9')};
        }
        digits.resize(static_cast<std::size_t>(n), '0');
        return {digits + static_cast<char>('0' + multiplier), {}};
    }
    // Below 10^(n-1): n digits with R where the decimal point falls, but "0Rxx" for 4-digit
    // hundredths, as makers print 0R10 rather than R100.
    int fraction = n - std::max(first + 1, 0);
    if (n == 3 && first < 0 && value.exponent >= -2) fraction = 2;
    // Only values below 1 ohm can have too many decimals here, such as 0,047 for n = 2, which
    // needs three places where two are left.
    if (-value.exponent > fraction) {
        return {{}, "below the smallest " + kind + " code, " + (n == 2 ? "R01" : "R001")};
    }
    // Counts the value in units of the last printed place. With n = 3, 0,1 has fraction 2, so 1
    // becomes 10 and prints 0R10; 47 has fraction 1, becomes 470 and prints 47R0.
    std::int64_t scaled = value.digits;
    for (int shift = value.exponent + fraction; shift > 0; --shift) scaled *= 10;
    // The n digits of the scaled value from the last, R before the fraction's first.
    std::string code(static_cast<std::size_t>(n + 1), 'R');
    for (std::size_t at = code.size(); at-- > 0;) {
        // R keeps its place without using up a digit; places before the value's first digit are
        // filled with 0, as in R047.
        if (at == static_cast<std::size_t>(n - fraction)) continue;
        code[at] = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    }
    return {code, {}};
}

SmdCode eia96Code(DecimalOhms value) {
    if (value.digits == 0) return {{}, "EIA-96 has no zero-ohm code"};
    const std::string digits = std::to_string(value.digits);
    if (digits.size() > 3)
        return {{}, "not an E96 value: it has more than three significant digits"};
    int member = static_cast<int>(value.digits);
    // Padding lets short values meet the three-digit entries: 1 becomes 100, and 47 becomes 470,
    // which is not in E96.
    for (std::size_t i = digits.size(); i < 3; ++i) member *= 10;
    const auto table = SerieE96.first(kEia96Count);
    const auto found = std::find(table.begin(), table.end(), member);
    if (found == table.end()) return {{}, "not an E96 value"};
    // The exponent of the first digit. An entry has three digits, so the letter's exponent is 2
    // less: 4750 gives 3 here and the letter B, which stands for 1.
    const int exponent = static_cast<int>(digits.size()) - 1 + value.exponent;
    if (exponent < kLowestEia96Exponent + 2 || exponent > kHighestEia96Exponent + 2) {
        return {{}, "outside the EIA-96 multipliers, Z (x 0,001) to F (x 100 000)"};
    }
    const int number = static_cast<int>(found - table.begin()) + 1;
    std::string code = {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
    // The table's order decides between letters that share an exponent: Y, X and B stand before R,
    // S and H.
    for (const Eia96Letter& letter : kEia96Letters) {
        if (letter.exponent == exponent - 2) return {code + letter.letter, {}};
    }
    return {};  // every exponent in the range has a letter
}

}  // namespace

std::variant<SmdReading, std::string> readSmdCode(std::string_view text) {
    std::string code(text);
    // Bytes are replaced one for one, so an index into code is the same place in text, which the
    // messages quote as given.
    std::transform(code.begin(), code.end(), code.begin(), upperAscii);
    // Must come before the length check, which would refuse a single character.
    if (code == "0") return SmdReading{SmdKind::ThreeDigit, {}};
    const std::size_t characters = characterCount(text);
    if (characters != 3 && characters != 4) {
        return quoted(text) + " is no code: a code has 3 or 4 characters, not " +
               std::to_string(characters);
    }
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (isDigit(code[i]) || code[i] == 'R') continue;
        // Any third character that is neither a digit nor R goes this way after two digits, so 47G
        // is told that G is no multiplier letter.
        if (i == 2 && characters == 3 && isDigit(code[0]) && isDigit(code[1])) {
            return readEia96(code, text, code[2]);
        }
        return quoted(text) + " is no code: " + quoted(characterAt(text, i)) +
               " is neither a digit nor R, and only EIA-96 codes end in another letter";
    }
    // The loop lets R through, so the EIA-96 letter R is caught here: 47R is entry 301 times 0,01,
    // or 3,01 ohms, not 47 ohms.
    if (code.size() == 3 && isDigit(code[0]) && isDigit(code[1]) && code[2] == 'R') {
        return readEia96(code, text, 'R');
    }
    return readDigitCode(code, text);
}

SmdCodes smdCodesOf(DecimalOhms value) {
    value = value.reduced();
    if (value.digits < 0) {
        const SmdCode none{{}, "no code carries a negative value"};
        return {none, none, none};
    }
    return {digitCode(value, 2), digitCode(value, 3), eia96Code(value)};
}

}  // namespace barvohm
