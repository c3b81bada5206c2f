// Colour codes of 3 to 6 bands. Three bands are two digits and the multiplier, with no tolerance
// band and so ±20 %; four and five are the window's codes; six are the 5-band code and a
// temperature-coefficient band, which takes the digit colours black to grey.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "decimal_ohms.h"

namespace barvohm {

inline constexpr int kFewestBands = 3;
inline constexpr int kMostBands = 6;
// The tolerance that a resistor without a tolerance band has, in the window's form.
inline constexpr std::string_view kNoToleranceBandText = "20 %";

// Positions on the band tables (band_tables.h); the coefficient is a digit colour.
struct ColourCode {
    int bandCount;
    std::array<int, 3> digits;  // the third only on 5 and 6 bands, 0 otherwise
    int multiplier;
    std::optional<int> tolerance;               // none on 3 bands
    std::optional<int> temperatureCoefficient;  // on 6 bands only
    bool operator==(const ColourCode&) const = default;
};

// The coefficient in ppm/K of a digit colour on the sixth band (IEC 60062:2016); white has none.
std::optional<int> temperatureCoefficientPpm(int colour);
// "100 ppm/K".
std::string_view temperatureCoefficientText(int colour);

// The value the digits and the multiplier read.
DecimalOhms valueOf(const ColourCode& code);

// The bands of a value of 0 or more, digits and multiplier as the window sets them for 4 and 5
// bands; the tolerance and the coefficient are the caller's, and none where the count has none.
ColourCode colourCodeOf(double ohms, int bandCount, std::optional<int> tolerance,
                        std::optional<int> temperatureCoefficient);

}  // namespace barvohm
