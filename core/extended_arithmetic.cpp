/*
 * Supplies the powers of ten and the tie-to-even rounding for extended-precision values. Small
 * powers come from a table built at compile time, larger ones from the same squaring routine, so
 * both paths agree.
 */
#include "extended_arithmetic.h"

#include <array>
#include <cmath>

namespace barvohm {

namespace {

// Each set bit of the magnitude multiplies in its square: 5 is binary 101, so 10 x 10^4.
constexpr long double bySquaring(unsigned magnitude) {
    long double result = 1;
    long double square = 10;
    while (magnitude != 0) {
        if (magnitude & 1) result *= square;
        magnitude >>= 1;
        if (magnitude != 0) square *= square;
    }
    return result;
}

// The powers that every evaluation and value text needs, worked out once.
constexpr unsigned kTabulatedPowers = 32;
constexpr auto kPowersOfTen = [] {
    std::array<long double, kTabulatedPowers> powers{};
    for (unsigned i = 0; i < kTabulatedPowers; ++i) powers[i] = bySquaring(i);
    return powers;
}();

}  // namespace

long double powerOfTen(int exponent) {
    // Negating after the cast to unsigned stays defined even for the lowest int.
    const unsigned magnitude =
        exponent < 0 ? -static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
    const long double power =
        magnitude < kTabulatedPowers ? kPowersOfTen[magnitude] : bySquaring(magnitude);
    return exponent < 0 ? 1 / power : power;
}

long double roundHalfEven(long double value) {
    const long double lower = std::floor(value);
    const long double fraction = value - lower;
    if (fraction > 0.5L) return lower + 1;
    if (fraction < 0.5L) return lower;
    // On a tie the even neighbour wins: 2.5 gives 2, 3.5 gives 4, and -2.5, whose floor is -3,
    // gives -2.
    return std::fmod(lower, 2.0L) == 0 ? lower : lower + 1;
}

}  // namespace barvohm
