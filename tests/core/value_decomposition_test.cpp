/*
 * Checks how ohms become digit and multiplier positions, once for four bands, which read two
 * digits, and once for five, which read three. The value is the digits times 10 to the power of
 * the multiplier position minus 2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "core/value_decomposition.h"

namespace barvohm {

// Stands outside the unnamed namespace so that googletest finds it through the namespace of
// BandPositions.
void PrintTo(const BandPositions& bands, std::ostream* out) {
    *out << bands.d1 << bands.d2 << bands.d3 << " m" << bands.multiplier;
}

namespace {

struct DecompositionCase {
    const char* name;
    double ohms;
    // d3 is filled although four bands do not read it: 12300 gives 1, 2, 3 at position 5, which
    // reads as 12 x 1000.
    BandPositions fourBands;
    BandPositions fiveBands;
};

class Decomposition : public ::testing::TestWithParam<DecompositionCase> {};

TEST_P(Decomposition, GivesTheDigitsAndTheMultiplier) {
    EXPECT_EQ(decomposeValue(GetParam().ohms, 4), GetParam().fourBands);
    EXPECT_EQ(decomposeValue(GetParam().ohms, 5), GetParam().fiveBands);
}

// Multiplier positions: 0 is "x 0,01", 2 is "x 1", 9 is "x 10 M".
INSTANTIATE_TEST_SUITE_P(
    Values, Decomposition,
    ::testing::Values(
        DecompositionCase{"zero", 0, {0, 0, 0, 2}, {0, 0, 0, 2}},
        DecompositionCase{"lowest_0_1", 0.1, {1, 0, 0, 0}, {0, 1, 0, 0}},
        DecompositionCase{"below_one_0_47", 0.47, {4, 7, 0, 0}, {0, 4, 7, 0}},
        DecompositionCase{"thousandths_exact_2_3", 2.3, {2, 3, 0, 1}, {2, 3, 0, 0}},
        DecompositionCase{"rounds_up_to_one_0_9996", 0.9996, {1, 0, 0, 1}, {1, 0, 0, 0}},
        DecompositionCase{"at_the_split_1000", 1000, {1, 0, 0, 4}, {1, 0, 0, 3}},
        DecompositionCase{"whole_ohms_above_1239_5", 1239.5, {1, 2, 4, 4}, {1, 2, 4, 3}},
        DecompositionCase{"half_to_even_1238_5", 1238.5, {1, 2, 3, 4}, {1, 2, 3, 3}},
        DecompositionCase{"carry_to_a_new_digit_9999_6", 9999.6, {1, 0, 0, 5}, {1, 0, 0, 4}},
        DecompositionCase{"three_digits_12300", 12300, {1, 2, 3, 5}, {1, 2, 3, 4}},
        DecompositionCase{"highest_99M", 99e6, {9, 9, 0, 8}, {9, 9, 0, 7}}),
    [](const auto& row) { return std::string(row.param.name); });

// NaN needs its own check because it compares false with every bound, so a test for negative
// values alone would let it through.
TEST(Decomposition, RefusesWhatHasNoBands) {
    EXPECT_THROW(decomposeValue(-1, 4), std::domain_error);
    EXPECT_THROW(decomposeValue(-0.1, 5), std::domain_error);
    EXPECT_THROW(decomposeValue(std::nan(""), 4), std::domain_error);
}

}  // namespace
}  // namespace barvohm
