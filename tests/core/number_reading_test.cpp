/*
 * Checks which texts readNumber accepts as a number and the exact value it gives for them. Two
 * tables cover accepted and refused forms with a comma as the decimal mark. Separate tests cover
 * the exponent's digit limit, other separators, and mantissas too long or too small for the
 * extended format. Overflow is refused, whereas underflow is accepted as 0.
 */
#include "core/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "row_names.h"

namespace barvohm {
namespace {

struct ReadCase {
    std::string text;
    std::optional<long double> number;
};

// gtest calls this to show the row in a failure message.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

std::string nameOf(const ::testing::TestParamInfo<ReadCase>& row) {
    // Inside barvohm, plain testing means barvohm::testing; gtest's own namespace needs the
    // leading colons.
    return testing::textName(row.param.text);
}

class CommaNumbers : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CommaNumbers, ReadExactlyTheAcceptedForm) {
    const auto number = readNumber(GetParam().text, ",");
    // The assertion ends the test on a mismatch, so a number that was read has an expected one to
    // compare with.
    ASSERT_EQ(number.has_value(), GetParam().number.has_value());
    if (number) {
        EXPECT_EQ(*number, *GetParam().number);
    }
}

// Expected values such as 47.0L / 10 divide two exact numbers and so round only once, which allows
// an exact comparison. An exponent mark without digits counts as no exponent: "12E" is 12.
INSTANTIATE_TEST_SUITE_P(Accepted, CommaNumbers,
                         ::testing::Values(ReadCase{"12", 12}, ReadCase{"  12  ", 12},
                                           ReadCase{"+12", 12}, ReadCase{"-12", -12},
                                           ReadCase{",5", 0.5L}, ReadCase{"12,", 12},
                                           ReadCase{",", 0}, ReadCase{"-,", 0},
                                           ReadCase{"4,7", 47.0L / 10}, ReadCase{"2,3", 23.0L / 10},
                                           ReadCase{"12E", 12}, ReadCase{"4E3", 4000},
                                           ReadCase{"4e-3", 4.0L / 1000}, ReadCase{"1,5E+2", 150},
                                           ReadCase{"0012,500", 12.5L}, ReadCase{"4,7 ", 4.7L},
                                           ReadCase{"1E-4999", 0}, ReadCase{"-0", 0}),
                         nameOf);

// The explicit length keeps the NUL in the row "12\0"; a plain literal would end before it and
// read as 12. "1E4999" is read whole but overflows, since the extended range ends near 1.19E4932.
INSTANTIATE_TEST_SUITE_P(
    Refused, CommaNumbers,
    ::testing::Values(ReadCase{"", {}}, ReadCase{"   ", {}}, ReadCase{"+", {}}, ReadCase{"-", {}},
                      ReadCase{"+-1", {}}, ReadCase{"1,2,3", {}}, ReadCase{"12 3", {}},
                      ReadCase{"\t12", {}}, ReadCase{"12\t", {}}, ReadCase{"1.5", {}},
                      ReadCase{"1 000", {}}, ReadCase{"E5", {}}, ReadCase{"12E5x", {}},
                      ReadCase{"12k", {}}, ReadCase{"0x10", {}}, ReadCase{"1E5000", {}},
                      ReadCase{"1E4999", {}}, ReadCase{"1E4933", {}},
                      ReadCase{std::string("12\0", 3), {}}, ReadCase{"1E++2", {}}),
    nameOf);

// The exponent takes digits only while it is below 500; a digit after that is left unread.
TEST(NumberReading, ExponentStopsAt500) {
    // Scaling by such large powers may round more than once, so a relative error of 1E-17 is
    // allowed. A refused number counts as not near.
    const auto near = [](std::optional<long double> number, long double expected) {
        return number && std::fabs(*number - expected) <= expected * 1e-17L;
    };
    EXPECT_TRUE(near(readNumber("1E499", ","), 1e499L));
    EXPECT_TRUE(near(readNumber("1E500", ","), 1e500L));
    EXPECT_TRUE(near(readNumber("1E0500", ","), 1e500L));
    EXPECT_TRUE(near(readNumber("2,5E4931", ","), 2.5e4931L));
    // After 5, 50 and 500 the last 0 is left over, and leftover text refuses the number.
    // "2,5E4931" passes because 493 is still below 500 when the 1 arrives.
    EXPECT_FALSE(readNumber("1E5000", ","));
    // Read whole, the exponent would underflow the number quietly to 0.
    EXPECT_FALSE(readNumber("1E-5000", ","));
}

TEST(NumberReading, OnlyTheGivenSeparatorIsADecimalMark) {
    EXPECT_EQ(readNumber("1.5", "."), 1.5L);
    EXPECT_FALSE(readNumber("1,5", "."));
    // The separator is a string because a mark such as U+066B takes two bytes in UTF-8.
    EXPECT_EQ(readNumber("1\u066B5", "\u066B"), 1.5L);
}

TEST(NumberReading, RefusesAMantissaBeyondTheExtendedRange) {
    EXPECT_FALSE(readNumber(std::string(5000, '1'), ","));
    // Appended in place: GCC 12 warns falsely about the bounds of a concatenated temporary.
    std::string withExponent(4000, '1');
    // The 4000 digits alone are within range, and the exponent brings the number down to about
    // 0.11.
    withExponent += "E-4000";
    EXPECT_TRUE(readNumber(withExponent, ","));
}

TEST(NumberReading, ManyFractionDigitsUnderflowQuietly) {
    // Appended in place: GCC 12 warns falsely about the bounds of a concatenated temporary.
    std::string tiny = "0,";
    tiny.append(6000, '0');
    tiny += '1';
    EXPECT_EQ(readNumber(tiny, ","), 0.0L);
}

}  // namespace
}  // namespace barvohm
