#include "value_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "expects.h"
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

char* put(char* out, const char* first, int count) {
    for (const char* last = first + count; first != last; ++first) *out++ = *first;
    return out;
}

char* put(char* out, std::string_view part) {
    return put(out, part.data(), static_cast<int>(part.size()));
}

char* putZeros(char* out, int count) {
    for (; count > 0; --count) *out++ = '0';
    return out;
}

char* putSeparator(char* out, char32_t decimalSeparator) {
    if (decimalSeparator < 0x80) {
        *out++ = static_cast<char>(decimalSeparator);
        return out;
    }
    return put(out, utf8(decimalSeparator));
}

// Writes 0.d1d2...dn x 10^exponent (digits without trailing zeros) in the general format,
// followed by the unit: fixed notation for exponents from -3 to 15, scientific otherwise.
char* putDecimal(char* out, bool negative, std::string_view digits, int exponent,
                 char32_t decimalSeparator, std::string_view unit = {}) {
    const int n = static_cast<int>(digits.size());
    const char* const d = digits.data();
    if (negative) *out++ = '-';
    if (exponent >= -3 && exponent <= 15) {
        if (exponent >= n) {
            out = putZeros(put(out, d, n), exponent - n);
        } else if (exponent >= 1) {
            out = putSeparator(put(out, d, exponent), decimalSeparator);
            out = put(out, d + exponent, n - exponent);
        } else {
            *out++ = '0';
            out = putZeros(putSeparator(out, decimalSeparator), -exponent);
            out = put(out, d, n);
        }
    } else {
        *out++ = d[0];
        if (n > 1) out = put(putSeparator(out, decimalSeparator), d + 1, n - 1);
        *out++ = 'E';
        out = std::to_chars(out, out + 8, exponent - 1).ptr;
    }
    return put(out, unit);
}

// A number below 1000 without its trailing zeros, as characters, and the zeros' count.
struct ShortDigits {
    std::array<char, 3> chars{};
    std::uint8_t size = 0;
    std::uint8_t zeros = 0;
};

constexpr std::array<ShortDigits, 1000> kShortDigits = [] {
    std::array<ShortDigits, 1000> table{};
    for (int number = 1; number < 1000; ++number) {
        ShortDigits& entry = table[static_cast<std::size_t>(number)];
        int rest = number;
        for (; rest % 10 == 0; rest /= 10) ++entry.zeros;
        for (int power = 100; power > 0; power /= 10) {
            if (rest >= power)
                entry.chars[entry.size++] = static_cast<char>('0' + rest / power % 10);
        }
    }
    return table;
}();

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
    for (const std::uint64_t chunk : {100'000'000u, 10'000u, 100u, 10u}) {
        if (digits15 % chunk == 0) digits15 /= chunk;
    }
    char buffer[24];
    const std::string_view digits(buffer,
                                  std::to_chars(buffer, buffer + sizeof buffer, digits15).ptr);
    char text[ValueText::kCapacity];
    return std::string(text, putDecimal(text, value < 0, digits, exponent, decimalSeparator));
}

std::string FormatValeur(long double ohms, char32_t decimalSeparator) {
    if (ohms >= 1'000'000) return numberText(ohms / 1'000'000, decimalSeparator) + " M";
    if (ohms >= 1'000) return numberText(ohms / 1'000, decimalSeparator) + " K";
    return numberText(ohms, decimalSeparator);
}

ValueText exactValueText(std::int64_t digits, int exponent, char32_t decimalSeparator) {
    expects(digits >= 0, "digits of 0 or more");
    if (digits == 0) return ValueText::written([](char* out) { return put(out, "0"); });
    char buffer[20];
    std::string_view text;
    if (digits < std::ssize(kShortDigits)) {
        // Every evaluation writes band digits and standard values, all below 1000.
        const ShortDigits& shortDigits = kShortDigits[static_cast<std::size_t>(digits)];
        text = {shortDigits.chars.data(), shortDigits.size};
        exponent += shortDigits.zeros;
    } else {
        // The digits from the last, the trailing zeros moved into the exponent.
        char* const end = std::end(buffer);
        char* first = end;
        for (; digits % 10 == 0; digits /= 10) ++exponent;
        for (; digits != 0; digits /= 10) *--first = static_cast<char>('0' + digits % 10);
        text = {first, static_cast<std::size_t>(end - first)};
    }
    // The value is 0.d1d2...dn x 10^leading: at least a million from 7 on, a thousand from 4.
    int leading = static_cast<int>(text.size()) + exponent;
    std::string_view unit;
    if (leading >= 7) {
        leading -= 6;
        unit = " M";
    } else if (leading >= 4) {
        leading -= 3;
        unit = " K";
    }
    return ValueText::written(
        [&](char* out) { return putDecimal(out, false, text, leading, decimalSeparator, unit); });
}

}  // namespace barvohm
