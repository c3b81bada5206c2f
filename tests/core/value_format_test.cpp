/*
 * Compares the texts that FormatValeur and numberText return with expected literals. Both
 * parameterized suites take their rows as TextCase and their test names from nameOf; they differ
 * in the function they call. The first covers the plain, K and M forms of a value, the second a
 * general number of up to 15 significant digits.
 */
#include "core/value_format.h"

#include <gtest/gtest.h>

#include <string>

#include "row_names.h"

namespace barvohm {
namespace {

struct TextCase {
    long double value;
    const char* text;
};

// The name comes from the value alone, and GoogleTest wants unique names within a suite, so a
// value may stand in only one row per suite.
std::string nameOf(const ::testing::TestParamInfo<TextCase>& row) {
    return testing::numberName(row.param.value);
}

class ValueTexts : public ::testing::TestWithParam<TextCase> {};

// The unit changes at 1000 and at 1000000: 999 stays plain and 1000 becomes 1 K. No row expects a
// unit above M, so 9990000000 reads 9990 M.
TEST_P(ValueTexts, WithCommaSeparator) {
    EXPECT_EQ(FormatValeur(GetParam().value, U','), GetParam().text);
}

// The band values, formed as the evaluation forms them: digits times a double factor.
INSTANTIATE_TEST_SUITE_P(
    Ohms, ValueTexts,
    ::testing::Values(TextCase{0, "0"}, TextCase{1.0L * 0.01, "0,01"}, TextCase{1.0L * 0.1, "0,1"},
                      TextCase{33.0L * 0.01, "0,33"}, TextCase{47.0L * 0.1, "4,7"},
                      TextCase{47, "47"}, TextCase{100, "100"}, TextCase{999, "999"},
                      TextCase{1000, "1 K"}, TextCase{4700, "4,7 K"}, TextCase{4750, "4,75 K"},
                      TextCase{999000, "999 K"}, TextCase{1000000, "1 M"},
                      TextCase{4750000, "4,75 M"}, TextCase{99000000, "99 M"},
                      TextCase{9990000000, "9990 M"}, TextCase{10000000000, "10000 M"},
                      TextCase{999.0L * 0.01, "9,99"}, TextCase{123.0L * 0.01, "1,23"}),
    nameOf);

TEST(ValueText, FollowsTheLocaleSeparator) {
    EXPECT_EQ(FormatValeur(4700, U'.'), "4.7 K");
    EXPECT_EQ(FormatValeur(0.47L, U'\u066B'), "0\u066B47");
}

class NumberTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTexts, GeneralFormatWith15Digits) {
    EXPECT_EQ(numberText(GetParam().value, U','), GetParam().text);
}

// The rows at the limits fix where the exponent form starts: 1e14 is written out but 1e15 is not,
// and 0.0001 is plain but 1e-5 is not.
INSTANTIATE_TEST_SUITE_P(
    General, NumberTexts,
    ::testing::Values(
        TextCase{1e-5L, "1E-5"}, TextCase{1e15L, "1E15"}, TextCase{1e14L, "100000000000000"},
        TextCase{0.0001L, "0,0001"}, TextCase{0.00012345L, "0,00012345"}, TextCase{-4.7L, "-4,7"},
        TextCase{1.0L / 3, "0,333333333333333"}, TextCase{2.0L / 3, "0,666666666666667"},
        TextCase{0.1 + 0.2, "0,3"}, TextCase{123456789012345678.0L, "1,23456789012346E17"},
        TextCase{-2.5e-7L, "-2,5E-7"},
        // A carry out of the leading digit leaves the single digit 1.
        TextCase{0.99999999999999999L, "1"}, TextCase{999999999999999.9L, "1E15"},
        // The 18-digit step comes first: ...4999 becomes ...500 and then rounds up.
        TextCase{1.0000000000000049999L, "1,00000000000001"}, TextCase{1.0000000000000049L, "1"}),
    nameOf);

}  // namespace
}  // namespace barvohm
