/*
 * Turns binary resistances into exact decimals and back, so that 4700 ohms becomes 47 x 10^2. Both
 * ways scale by a positive power of ten, multiplying or dividing, because negative powers are
 * themselves rounded.
 */
#include "decimal_ohms.h"

#include <cmath>

#include "extended_arithmetic.h"

namespace barvohm {
namespace {

constexpr int kSignificantDigits = 15;
constexpr std::int64_t kTenTo15 = 1'000'000'000'000'000;

}  // namespace

long double DecimalOhms::ohms() const {
    const long double power = powerOfTen(exponent < 0 ? -exponent : exponent);
    return exponent < 0 ? digits / power : digits * power;
}

DecimalOhms DecimalOhms::reduced() const {
    // Zero must leave here, as 0 % 10 is 0 and the loop below would never end.
    if (digits == 0) return {};
    DecimalOhms value = *this;
    for (; value.digits % 10 == 0; value.digits /= 10) ++value.exponent;
    return value;
}

DecimalOhms decimalOhms(long double ohms) {
    // The negated comparison also catches NaN, which becomes zero like infinity.
    if (!(ohms > 0) || std::isinf(ohms)) return {};
    // The exponent of the first digit, from log10 and settled by the digits' count.
    int first = static_cast<int>(std::floor(std::log10(ohms)));
    const auto scaled = [&](int shift) {
        const long double power = powerOfTen(shift < 0 ? -shift : shift);
        return static_cast<std::int64_t>(roundHalfEven(shift < 0 ? ohms / power : ohms * power));
    };
    std::int64_t digits = scaled(kSignificantDigits - 1 - first);
    // Rounding can carry into a 16th digit, as when 999.99999999999999 rounds up to 10^15; the
    // next exponent then gives 10^14.
    if (digits >= kTenTo15) digits = scaled(kSignificantDigits - 1 - ++first);
    if (digits < kTenTo15 / 10) digits = scaled(kSignificantDigits - 1 - --first);
    return DecimalOhms{digits, first - (kSignificantDigits - 1)}.reduced();
}

}  // namespace barvohm
