/*
 * Converts between resistor values and band positions for codes of 3 to 6 bands. Both directions
 * first reduce the band count to one of the window's two layouts, which settles whether a third
 * digit is read or written. Positions and counts are checked on entry, so a caller must pass valid
 * ones even for bands that the count leaves unused.
 */
#include "colour_code.h"

#include <cstddef>
#include <cstdint>

#include "band_tables.h"
#include "expects.h"
#include "value_decomposition.h"

namespace barvohm {
namespace {

struct Coefficient {
    std::optional<int> ppm;
    std::string_view text;
};

// IEC 60062:2016, where older tables give black 200 or none, and green and grey none.
constexpr std::array<Coefficient, kDigitCount> kCoefficients = {{{250, "250 ppm/K"},
                                                                 {100, "100 ppm/K"},
                                                                 {50, "50 ppm/K"},
                                                                 {15, "15 ppm/K"},
                                                                 {25, "25 ppm/K"},
                                                                 {20, "20 ppm/K"},
                                                                 {10, "10 ppm/K"},
                                                                 {5, "5 ppm/K"},
                                                                 {1, "1 ppm/K"},
                                                                 {std::nullopt, ""}}};

const Coefficient& coefficientOf(int colour) {
    // The check has to precede the cast: a negative colour would turn into a huge index.
    expects(colour >= 0 && colour < kDigitCount, "a temperature coefficient colour");
    return kCoefficients[static_cast<std::size_t>(colour)];
}

// The window's codes that carry the same digits and multiplier.
int windowBandCount(int bandCount) {
    // 3 bands count as 4 and 6 as 5, since the tolerance and coefficient bands add nothing to the
    // value.
    return bandCount <= 4 ? 4 : 5;
}

}  // namespace

std::optional<int> temperatureCoefficientPpm(int colour) {
    return coefficientOf(colour).ppm;
}

std::string_view temperatureCoefficientText(int colour) {
    return coefficientOf(colour).text;
}

DecimalOhms valueOf(const ColourCode& code) {
    // The third digit is checked on 3 and 4 bands too, although it is not read there; the 0 that
    // colourCodeOf writes passes.
    expects(code.bandCount >= kFewestBands && code.bandCount <= kMostBands, "3 to 6 bands");
    for (const int digit : code.digits)
        expects(digit >= 0 && digit < kDigitCount, "a digit colour");
    expects(code.multiplier >= 0 && code.multiplier < kMultiplierCount, "a multiplier colour");
    std::int64_t digits = 10 * code.digits[0] + code.digits[1];
    if (windowBandCount(code.bandCount) == 5) digits = 10 * digits + code.digits[2];
    // Positions below kMultiplierOne give a negative exponent. Digits 4 and 7 with the multiplier
    // two positions above it read 47 x 10^2, 4700 ohms. The result is not reduced, so compare it
    // by sameValue: 10 x 10^1 and 100 x 10^0 differ under ==.
    return {digits, code.multiplier - kMultiplierOne};
}

ColourCode colourCodeOf(double ohms, int bandCount, std::optional<int> tolerance,
                        std::optional<int> temperatureCoefficient) {
    expects(bandCount >= kFewestBands && bandCount <= kMostBands, "3 to 6 bands");
    expects(!tolerance || (*tolerance >= 0 && *tolerance < kToleranceCount), "a tolerance colour");
    expects(!temperatureCoefficient ||
                (*temperatureCoefficient >= 0 && *temperatureCoefficient < kDigitCount),
            "a digit colour for the coefficient");
    const BandPositions bands = decomposeValue(ohms, windowBandCount(bandCount));
    const bool threeDigits = windowBandCount(bandCount) == 5;
    // A tolerance passed for 3 bands, or a coefficient passed for fewer than 6, is dropped here
    // rather than refused.
    return {bandCount,
            {bands.d1, bands.d2, threeDigits ? bands.d3 : 0},
            bands.multiplier,
            bandCount == kFewestBands ? std::nullopt : tolerance,
            bandCount == kMostBands ? temperatureCoefficient : std::nullopt};
}

}  // namespace barvohm
