// Colour codes of 3 to 6 bands: every band state reads a value whose code is the same bands, and
// the temperature coefficients of the sixth band.
#include <gtest/gtest.h>

#include <optional>

#include "core/band_tables.h"
#include "core/colour_code.h"

namespace barvohm {
namespace {

struct CountCase {
    // 3 to 6. A third digit is read from five bands on.
    int bandCount;
    int toleranceCount;    // 0: no tolerance band
    int coefficientCount;  // 0: no coefficient band
};

class EveryBandState : public ::testing::TestWithParam<CountCase> {};

// A state whose first digit is 0 is another spelling of a value that has its own code (0 4 7 x 1
// is 47); its code reads the same value, if the value is not below the codes' 0,1 ohm (0 0 1
// x 0,01).
TEST_P(EveryBandState, ReadsAValueWhoseCodeIsTheSameBands) {
    const CountCase& c = GetParam();
    const bool thirdDigit = c.bandCount >= 5;
    int states = 0;
    // The loops go through every combination of bands that the count allows. A part that the count
    // lacks still gets one pass: the third digit then stays 0, as colourCodeOf leaves it, and the
    // tolerance and coefficient are passed as nullopt.
    for (int d1 = 0; d1 < kDigitCount; ++d1) {
        for (int d2 = 0; d2 < kDigitCount; ++d2) {
            for (int d3 = 0; d3 < (thirdDigit ? kDigitCount : 1); ++d3) {
                for (int m = 0; m < kMultiplierCount; ++m) {
                    for (int t = 0; t < std::max(c.toleranceCount, 1); ++t) {
                        for (int k = 0; k < std::max(c.coefficientCount, 1); ++k) {
                            const ColourCode code{
                                c.bandCount,
                                {d1, d2, d3},
                                m,
                                c.toleranceCount ? std::optional(t) : std::nullopt,
                                c.coefficientCount ? std::optional(k) : std::nullopt};
                            const DecimalOhms value = valueOf(code);
                            // The value takes the way through a double, as a typed value would, so
                            // rounding there must not shift a digit or the multiplier.
                            const ColourCode again =
                                colourCodeOf(static_cast<double>(value.ohms()), c.bandCount,
                                             code.tolerance, code.temperatureCoefficient);
                            // Without a leading zero the spelling is unique and the same bands
                            // must come back. With one only the value can be compared: 0 1 x 100
                            // is 100 ohm, which comes back as 1 0 x 10. Assertions stop at the
                            // first wrong state instead of reporting thousands.
                            if (d1 != 0) {
                                ASSERT_EQ(again, code) << d1 << d2 << d3 << " m" << m;
                            } else if (value.digits == 0 || value.ohms() >= 0.1L) {
                                ASSERT_TRUE(valueOf(again).sameValue(value))
                                    << d1 << d2 << d3 << " m" << m;
                            }
                            ++states;
                        }
                    }
                }
            }
        }
    }
    // The count is worked out apart from the loops, so a loop that skips states cannot pass
    // unnoticed. The 100 stands for the first two digits.
    int expected = 100 * (thirdDigit ? 10 : 1) * kMultiplierCount;
    expected *= std::max(c.toleranceCount, 1) * std::max(c.coefficientCount, 1);
    EXPECT_EQ(states, expected);
}

// Six bands use one coefficient fewer than there are digit colours, as white, the last, has none.
INSTANTIATE_TEST_SUITE_P(Counts, EveryBandState,
                         ::testing::Values(CountCase{3, 0, 0}, CountCase{4, kToleranceCount, 0},
                                           CountCase{5, kToleranceCount, 0},
                                           CountCase{6, kToleranceCount, kDigitCount - 1}),
                         [](const auto& row) {
                             return std::to_string(row.param.bandCount) + "bands";
                         });

TEST(ColourCode, ReadsTheDigitsTheCountCarries) {
    // Three bands carry two digits, so the 9 is ignored: 47 with multiplier 4, x 100, is 47 times
    // ten to the 2.
    EXPECT_EQ(valueOf({3, {4, 7, 9}, 4, std::nullopt, std::nullopt}), (DecimalOhms{47, 2}));
    EXPECT_EQ(valueOf({6, {4, 7, 5}, 3, 2, 1}), (DecimalOhms{475, 1}));
    // Trailing zeros stay in the digits: 1 0 0 x 0,01 is kept as 100 with exponent -2, not
    // shortened to 1.
    EXPECT_EQ(valueOf({5, {1, 0, 0}, 0, 2, std::nullopt}), (DecimalOhms{100, -2}));
}

TEST(ColourCode, GivesNoToleranceOnThreeBandsAndACoefficientOnSixOnly) {
    // A tolerance and a coefficient are passed at every count; those without a band come back as
    // nullopt instead of being refused.
    EXPECT_EQ(colourCodeOf(4700, 3, 1, 2),
              (ColourCode{3, {4, 7, 0}, 4, std::nullopt, std::nullopt}));
    EXPECT_EQ(colourCodeOf(4700, 4, 1, 2), (ColourCode{4, {4, 7, 0}, 4, 1, std::nullopt}));
    EXPECT_EQ(colourCodeOf(4750, 5, 2, 2), (ColourCode{5, {4, 7, 5}, 3, 2, std::nullopt}));
    EXPECT_EQ(colourCodeOf(4750, 6, 2, 1), (ColourCode{6, {4, 7, 5}, 3, 2, 1}));
    // Even with three digits to fill, 0,47 keeps a leading 0: 4 7 0 would need x 0,001, and the
    // lowest multiplier, position 0, is x 0,01.
    EXPECT_EQ(colourCodeOf(0.47, 6, 2, 1), (ColourCode{6, {0, 4, 7}, 0, 2, 1}));
}

struct CoefficientCase {
    const char* colour;
    int position;
    // nullopt for a colour that stands for no coefficient; its text is then empty.
    std::optional<int> ppm;
    const char* text;
};

class Coefficient : public ::testing::TestWithParam<CoefficientCase> {};

// The position is the colour's place among the digits, so one index serves both the number and its
// text.
TEST_P(Coefficient, IsIecs) {
    EXPECT_EQ(temperatureCoefficientPpm(GetParam().position), GetParam().ppm);
    EXPECT_EQ(temperatureCoefficientText(GetParam().position), GetParam().text);
}

// IEC 60062:2016; black, green and grey are the ones that older tables give otherwise.
INSTANTIATE_TEST_SUITE_P(Colours, Coefficient,
                         ::testing::Values(CoefficientCase{"black", 0, 250, "250 ppm/K"},
                                           CoefficientCase{"brown", 1, 100, "100 ppm/K"},
                                           CoefficientCase{"red", 2, 50, "50 ppm/K"},
                                           CoefficientCase{"orange", 3, 15, "15 ppm/K"},
                                           CoefficientCase{"yellow", 4, 25, "25 ppm/K"},
                                           CoefficientCase{"green", 5, 20, "20 ppm/K"},
                                           CoefficientCase{"blue", 6, 10, "10 ppm/K"},
                                           CoefficientCase{"violet", 7, 5, "5 ppm/K"},
                                           CoefficientCase{"grey", 8, 1, "1 ppm/K"},
                                           CoefficientCase{"white", 9, std::nullopt, ""}),
                         [](const auto& row) { return std::string(row.param.colour); });

}  // namespace
}  // namespace barvohm
