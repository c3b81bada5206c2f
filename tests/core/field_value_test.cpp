// The field's number without the OK action's limits, and the R notation.
#include <gtest/gtest.h>

#include "core/field_value.h"

namespace barvohm {
namespace {

struct FieldCase {
    const char* text;
    // Empty means that the text is refused.
    std::optional<long double> ohms;
};

class FieldValue : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldValue, IsTheNumberTimesItsLetter) {
    EXPECT_EQ(readFieldValue(GetParam().text, ","), GetParam().ohms);
}

// A letter may stand in place of the decimal mark, so "4K7" and "4,7K" are both 4.7 x 1000 = 4700.
// A second letter, a minus sign and a point under a comma separator are refused. So is "1E400",
// although an extended number could hold it.
INSTANTIATE_TEST_SUITE_P(
    Texts, FieldValue,
    ::testing::Values(FieldCase{"4K7", 4700}, FieldCase{"4,7K", 4700}, FieldCase{"2M2", 2.2e6L},
                      FieldCase{"1000M", 1e9L}, FieldCase{"0,01", 0.01L}, FieldCase{"1E3", 1000},
                      FieldCase{"4K7M", std::nullopt}, FieldCase{"-1", std::nullopt},
                      FieldCase{"4.7", std::nullopt}, FieldCase{"", std::nullopt},
                      FieldCase{"1E400", std::nullopt}),
    [](const auto& row) { return "row" + std::to_string(row.index); });

struct NotationCase {
    const char* text;
    std::optional<std::string> withPoint;
};

class RNotation : public ::testing::TestWithParam<NotationCase> {};

TEST_P(RNotation, PutsThePointForTheR) {
    EXPECT_EQ(rNotationWithPoint(GetParam().text), GetParam().withPoint);
}

// Only the R is replaced, in either case, and the digits stay as typed: "01R5" keeps its leading
// zero. The R may come first or last, but needs a digit beside it. Spaces, a second R or another
// letter give no result.
INSTANTIATE_TEST_SUITE_P(
    Texts, RNotation,
    ::testing::Values(NotationCase{"4R7", "4.7"}, NotationCase{"R47", ".47"},
                      NotationCase{"47R", "47."}, NotationCase{"4r7", "4.7"},
                      NotationCase{"0R10", "0.10"}, NotationCase{"01R5", "01.5"},
                      NotationCase{"R", std::nullopt}, NotationCase{"4R7R", std::nullopt},
                      NotationCase{"1R2K", std::nullopt}, NotationCase{" 4R7", std::nullopt},
                      NotationCase{"4,7", std::nullopt}, NotationCase{"", std::nullopt}),
    [](const auto& row) { return "row" + std::to_string(row.index); });

}  // namespace
}  // namespace barvohm
