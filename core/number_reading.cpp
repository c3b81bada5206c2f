/*
 * Reads the text in one pass, with the index i shared by the lambdas, and scales once at the end.
 * The digits before and after the separator gather as one whole number while the fraction digits
 * are counted: 4,7E3 gives 47 with one fraction digit, and 47 x 10^(3 - 1) is 4 700. Text that
 * does not fit the form, or that overflows, gives no value.
 */
#include "number_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ascii_text.h"
#include "extended_arithmetic.h"

namespace barvohm {
namespace {

constexpr int kLargestSingleStepPower = 31;
constexpr int kExponentDigitLimit = 500;

// Scales by 10^power, in single steps of at most 10^31.
std::optional<long double> scaleByPowerOfTen(long double number, long long power) {
    while (power != 0) {
        // A power of 40 goes in steps of 31 and 9, one of -40 in steps of -31 and -9.
        const long long step = std::max<long long>(
            -kLargestSingleStepPower, std::min<long long>(kLargestSingleStepPower, power));
        const long double factor = powerOfTen(static_cast<int>(std::llabs(step)));
        number = step > 0 ? number * factor : number / factor;
        if (std::isinf(number)) return std::nullopt;
        // Zero, typed or reached by underflow, stays zero under further steps.
        if (number == 0) return number;
        power -= step;
    }
    return number;
}

}  // namespace

std::optional<long double> readNumber(std::string_view text, std::string_view decimalSeparator) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };

    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    const std::size_t mantissaStart = i;
    long double number = 0;
    long long fractionDigits = 0;
    const auto readDigits = [&](bool fraction) {
        for (; i < text.size() && isDigit(text[i]); ++i) {
            number = number * 10 + (text[i] - '0');
            if (fraction) ++fractionDigits;
        }
    };
    readDigits(false);
    if (!decimalSeparator.empty() && text.substr(i).starts_with(decimalSeparator)) {
        i += decimalSeparator.size();
        readDigits(true);
    }
    // The digits alone can overflow, and scaling by a power of 0 would hand the infinity on
    // unchecked.
    if (i == mantissaStart || std::isinf(number)) return std::nullopt;

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i++] == '-';
        }
        // The limit is tested before each digit: E4999 is taken whole, but E5000 stops at 500 and
        // its last 0 then refuses the text.
        for (; i < text.size() && isDigit(text[i]) && exponent < kExponentDigitLimit; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    skipBlanks();
    if (i != text.size()) return std::nullopt;

    const auto scaled = scaleByPowerOfTen(number, exponent - fractionDigits);
    if (!scaled) return std::nullopt;
    return negative ? -*scaled : *scaled;
}

}  // namespace barvohm
