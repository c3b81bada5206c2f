#include "value_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "extended_arithmetic.h"
#include "utf8.h"

namespace barvohm {
namespace {

constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;

// The magnitude scaled to an integer of 18 significant digits, rounded half to even, for the
// decimal exponent e of its leading digit.
std::uint64_t eighteenDigits(long double magnitude, int e) {
    const int shift = 17 - e;
    const long double scaled =
        shift >= 0 ? magnitude * powerOfTen(shift) : magnitude / powerOfTen(-shift);
    return static_cast<std::uint64_t>(roundHalfEven(scaled));
}

}  // namespace

std::string numberText(long double value, char32_t decimalSeparator) {
    if (value == 0) return "0";
    const long double magnitude = std::fabs(value);

    // log10 only estimates the leading digit's exponent; the 18-digit range settles it.
    int e = static_cast<int>(std::floor(std::log10(magnitude)));
    std::uint64_t digits18 = eighteenDigits(magnitude, e);
    if (digits18 >= kTenTo18) digits18 = eighteenDigits(magnitude, ++e);
    if (digits18 < kTenTo17) digits18 = eighteenDigits(magnitude, --e);
    if (digits18 >= kTenTo18) digits18 = eighteenDigits(magnitude, ++e);

    std::uint64_t digits15 = digits18 / 1000 + (digits18 % 1000 >= 500 ? 1 : 0);
    int exponent = e + 1;  // value = 0.d1d2...dn x 10^exponent
    if (digits15 == kTenTo15) {
        digits15 /= 10;
        ++exponent;
    }
    // At most 14 trailing zeros, dropped in chunks of 8, 4, 2 and 1.
    for (const std::uint64_t chunk : {100'000'000, 10'000, 100, 10}) {
        if (digits15 % chunk == 0) digits15 /= chunk;
    }
    char buffer[24];
    const std::string_view digits(buffer,
                                  std::to_chars(buffer, buffer + sizeof buffer, digits15).ptr);
    const int n = static_cast<int>(digits.size());
    const std::string separator = utf8(decimalSeparator);

    std::string text = value < 0 ? "-" : "";
    if (exponent >= -3 && exponent <= 15) {
        if (exponent >= 1) {
            text += digits.substr(0, exponent);
            if (n < exponent) text.append(exponent - n, '0');
            if (n > exponent) (text += separator) += digits.substr(exponent);
        } else {
            ((text += '0') += separator).append(-exponent, '0') += digits;
        }
    } else {
        text += digits.front();
        if (n > 1) (text += separator) += digits.substr(1);
        (text += 'E') += std::to_string(exponent - 1);
    }
    return text;
}

std::string FormatValeur(long double ohms, char32_t decimalSeparator) {
    if (ohms >= 1'000'000) return numberText(ohms / 1'000'000, decimalSeparator) + " M";
    if (ohms >= 1'000) return numberText(ohms / 1'000, decimalSeparator) + " K";
    return numberText(ohms, decimalSeparator);
}

}  // namespace barvohm
