// The core's arithmetic needs the x87 extended format at run time, not only in the compiler:
// Windows starts a program with the FPU rounding to double's 53 bits unless the C run-time sets
// 64 (MinGW-w64's does), and then values past 2^53 or 16 digits come out rounded.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/number_reading.h"
#include "row_names.h"

namespace barvohm {
namespace {

TEST(ExtendedPrecision, TheFpuKeepsA64BitSignificand) {
    // Volatile so that the sum is made by the FPU at run time, not folded by the compiler.
    volatile long double one = 1;
    volatile long double epsilon = std::numeric_limits<long double>::epsilon();
    const long double sum = one + epsilon;
    EXPECT_NE(sum, 1.0L);
}

struct ExactCase {
    std::string text;
    long double number;
};

void PrintTo(const ExactCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ExactBeyondDouble : public ::testing::TestWithParam<ExactCase> {};

// Each number has more significant bits than a double holds and fits in 64: read digit by digit
// and scaled at run time, it must come out as the compiler's correctly rounded constant.
TEST_P(ExactBeyondDouble, ReadsAsTheCompilersConstant) {
    EXPECT_EQ(readNumber(GetParam().text, ","), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ExactBeyondDouble,
    ::testing::Values(ExactCase{"9007199254740993", 9007199254740993.0L},
                      ExactCase{"18446744073709551615", 18446744073709551615.0L},
                      ExactCase{"9007199254740993E-3", 9007199254740.993L},
                      ExactCase{"4,700000000000000001", 4.700000000000000001L}),
    [](const ::testing::TestParamInfo<ExactCase>& row) {
        return testing::textName(row.param.text);
    });

}  // namespace
}  // namespace barvohm
