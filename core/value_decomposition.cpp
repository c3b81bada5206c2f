#include "value_decomposition.h"

#include <stdexcept>

#include "band_tables.h"
#include "expects.h"
#include "extended_arithmetic.h"

namespace barvohm {
namespace {

constexpr double kRoundingSplit = 1000;
// Its whole ohms still fit the count.
constexpr double kLargest = 1e18;

}  // namespace

BandPositions decomposeValue(double ohms, int bandCount) {
    expects(bandCount == 4 || bandCount == 5, "a band count of 4 or 5");
    if (!(ohms >= 0)) throw std::domain_error("a negative value has no bands");
    expects(ohms < kLargest, "a value below 10^18 ohms");

    // Whole ohms above the split, thousandths at or below it; the product by 1000 is exact in
    // extended precision, so 2,3 gives 2300 and not 2299.
    const bool wholeOhms = ohms > kRoundingSplit;
    const long long count = static_cast<long long>(
        roundHalfEven(wholeOhms ? ohms : static_cast<long double>(ohms) * 1000));
    // The count's first three digits, zeros standing in for those it lacks.
    int countDigits = 1;
    for (long long rest = count; rest >= 10; rest /= 10) ++countDigits;
    long long leading = count;
    for (int digit = countDigits; digit > 3; --digit) leading /= 10;
    for (int digit = countDigits; digit < 3; ++digit) leading *= 10;
    const int lead = static_cast<int>(leading);
    BandPositions bands{lead / 100, lead / 10 % 10, lead % 10, kMultiplierOne};
    if (ohms != 0) {
        // E is the decimal exponent of the rounded value times 100, read off the count's digits.
        const int e = wholeOhms ? countDigits + 1 : countDigits - 2;
        bands.multiplier = e - bandCount + 3;
    }
    if (bands.multiplier < 0) {
        // Below 1 ohm on 5 bands: a leading black digit keeps the multiplier at "x 0,01".
        bands = {0, bands.d1, bands.d2, 0};
    }
    return bands;
}

}  // namespace barvohm
