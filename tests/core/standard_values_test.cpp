/*
 * Checks the tables of standard values on their own, then the calculator that rounds a resistor to
 * them. The table tests read the integer entries of one decade, 100 to 1000, against each other,
 * against the geometric rule and against written-out lists. The calculator tests set the bands
 * first, then compare the captions, the stored values and the selector positions that result.
 * Captions and stored values are separate state: a resistance of zero changes the captions only,
 * and a later click still applies what is stored. A click can also be refused, and the last tests
 * fix what has changed by then and what has not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "calculator_fixture.h"
#include "core/standard_series.h"
#include "row_names.h"

namespace barvohm::testing {
namespace {

using S = Selector;
using C = Caption;

// In the order of the five texts in NearestCase::standard, as one index runs through both.
constexpr C kSerieCaptions[] = {C::LabelValE6, C::LabelValE12, C::LabelValE24, C::LabelValE48,
                                C::LabelValE96};

TEST(SeriesTables, AscendDecadeClosedBy1000) {
    // Each size is one more than the number in the series' name, because the closing 1000 is
    // stored along with the decade.
    const std::pair<std::span<const int>, std::size_t> sizes[] = {
        {SerieE3, 4},   {SerieE6, 7},   {SerieE12, 13},  {SerieE24, 25},
        {SerieE48, 49}, {SerieE96, 97}, {SerieE192, 193}};
    for (const auto& [table, size] : sizes) {
        // Stops on a wrong size, so that front() and back() are not called on an empty table.
        ASSERT_EQ(table.size(), size);
        EXPECT_EQ(table.front(), 100);
        EXPECT_EQ(table.back(), 1000);
        EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
        // is_sorted accepts equal neighbours; finding no such pair as well makes the order
        // strictly ascending.
        EXPECT_EQ(std::adjacent_find(table.begin(), table.end()), table.end());
    }
}

// Each series is every second member of the next finer one; a typo in one table breaks this.
TEST(SeriesTables, EachSeriesIsEverySecondMemberOfTheFinerOne) {
    // E24 to E48 is left out because the rule does not hold there: 470 is in E24, while E48 has
    // 464.
    const std::pair<std::span<const int>, std::span<const int>> pairs[] = {{SerieE3, SerieE6},
                                                                           {SerieE6, SerieE12},
                                                                           {SerieE12, SerieE24},
                                                                           {SerieE48, SerieE96},
                                                                           {SerieE96, SerieE192}};
    for (const auto& [coarse, fine] : pairs) {
        for (std::size_t i = 0; i < coarse.size(); ++i) {
            // The closing entries line up too, so 2 * i stays inside the finer table: E3 has 4
            // entries and E6 has 7, and index 3 meets index 6, both 1000.
            EXPECT_EQ(coarse[i], fine[2 * i]) << i << " of " << coarse.size() - 1;
        }
    }
}

TEST(SeriesTables, PublishedValuesWhereTheRuleDiffers) {
    const auto e24 = serieTable(Serie::E24);
    // Two-digit rounding of the geometric series would give 260, 320, 460 and 830 at these four
    // places.
    for (int published : {270, 330, 470, 820}) {
        EXPECT_NE(std::find(e24.begin(), e24.end(), published), e24.end()) << published;
    }
    // Entry 185 of E192 is 100 x 10^(185/192), about 919.48, which would round to 919; the table
    // has 920.
    EXPECT_NE(std::find(SerieE192.begin(), SerieE192.end(), 920), SerieE192.end());
    EXPECT_EQ(std::find(SerieE192.begin(), SerieE192.end(), 919), SerieE192.end());
}

// E48 to E192 are the rounded geometric series; a misprinted entry stands out.
TEST(SeriesTables, ThreeDigitSeriesFollowTheGeometricRule) {
    for (std::span<const int> table : {SerieE48, SerieE96, SerieE192}) {
        const double steps = static_cast<double>(table.size() - 1);
        for (std::size_t i = 0; i < table.size(); ++i) {
            // A margin of 0.5 would be enough for plain rounding, but 920 lies about 0.52 from its
            // computed value.
            EXPECT_NEAR(table[i], 100 * std::pow(10.0, static_cast<double>(i) / steps), 1.0) << i;
        }
    }
}

// The IEC 60063 tables as published.
TEST(SeriesTables, E3AndE192AreThePublishedTables) {
    EXPECT_EQ(std::vector(SerieE3.begin(), SerieE3.end()), (std::vector{100, 220, 470, 1000}));
    const std::vector<int> e192 = {
        100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
        124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
        154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
        191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
        237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
        294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
        365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
        453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
        562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
        698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
        866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988, 1000};
    // Together with the test of every second member, this list fixes E96 and E48 entry by entry as
    // well.
    EXPECT_EQ(std::vector(SerieE192.begin(), SerieE192.end()), e192);
}

struct NearestCase {
    int bandCount;
    std::vector<int> digits;
    // A position in the multiplier list, not a power of ten: position 2 is x 1 and position 0 is x
    // 0,01, so the digits 4 and 7 at position 4 are 47 x 100 = 4,7 K.
    int multiplier;
    const char* value;
    std::array<const char*, 5> standard;
};

class NearestValues : public CalculatorFixture, public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestValues, ShowTheNearestMemberOfEachSeries) {
    const NearestCase& c = GetParam();
    setBands(c.bandCount, c.digits, c.multiplier);
    EXPECT_EQ(text(C::LabelValeur), c.value);
    for (std::size_t serie = 0; serie < kSerieCount; ++serie) {
        EXPECT_EQ(text(kSerieCaptions[serie]), c.standard[serie]) << "series " << serie;
    }
}

// 125 shows how the series part: it is halfway between 100 and 150 in E6 and between 120 and 130
// in E24, and goes up in both, while E12 has 120 closer than 150. 9990 M is nearest to the closing
// 1000 in all five series and is shown as 10000 M, beyond what the bands themselves can show.
INSTANTIATE_TEST_SUITE_P(
    TypicalBands, NearestValues,
    ::testing::Values(
        NearestCase{4, {4, 7}, 4, "4,7 K", {"4,7 K", "4,7 K", "4,7 K", "4,64 K", "4,75 K"}},
        NearestCase{5, {1, 2, 5}, 2, "125", {"150", "120", "130", "127", "124"}},
        NearestCase{5, {9, 6, 0}, 2, "960", {"1 K", "1 K", "1 K", "953", "953"}},
        NearestCase{5, {0, 0, 5}, 2, "5", {"4,7", "4,7", "5,1", "5,11", "4,99"}},
        NearestCase{4, {9, 1}, 2, "91", {"100", "100", "91", "90,9", "90,9"}},
        NearestCase{4, {0, 1}, 0, "0,01", {"0,01", "0,01", "0,01", "0,01", "0,01"}},
        NearestCase{
            5, {9, 9, 9}, 9, "9990 M", {"10000 M", "10000 M", "10000 M", "10000 M", "10000 M"}},
        NearestCase{5, {0, 4, 7}, 0, "0,47", {"0,47", "0,47", "0,47", "0,464", "0,475"}},
        NearestCase{4, {0, 3}, 1, "0,3", {"0,33", "0,33", "0,3", "0,301", "0,301"}}),
    [](const auto& row) {
        return bandsName(row.param.bandCount, row.param.digits, row.param.multiplier);
    });

// The argument is on the scale of the tables, 100 to 1000. 910 is exactly halfway between 820 and
// 1000 in E12 and goes to 1000; 470 in E96 is 6 from 464 and 5 from 475 and goes to 475.
TEST(NearestEntry, TiesGoUpAndMembersStay) {
    EXPECT_EQ(nearestEntry(SerieE6, 125), 150);
    EXPECT_EQ(nearestEntry(SerieE24, 125), 130);
    EXPECT_EQ(nearestEntry(SerieE12, 910), 1000);
    EXPECT_EQ(nearestEntry(SerieE24, 470), 470);
    EXPECT_EQ(nearestEntry(SerieE48, 470), 464);
    EXPECT_EQ(nearestEntry(SerieE96, 470), 475);
    EXPECT_EQ(nearestEntry(SerieE6, 100), 100);
    EXPECT_EQ(nearestEntry(SerieE96, 999), 1000);
}

class StandardValues : public CalculatorFixture, public ::testing::Test {};

TEST_F(StandardValues, ZeroShowsZeroAndKeepsTheStoredValues) {
    setBands(4, {4, 7}, 4);
    const double e6 = calculator.ValE(Serie::E6);
    ASSERT_EQ(e6, 4700);
    // Zero has no nearest member. The captions turn to "0", but the values stored for the 4,7 K
    // set before must survive.
    setBands(4, {0, 0}, 4);
    for (C caption : kSerieCaptions) EXPECT_EQ(text(caption), "0");
    EXPECT_EQ(calculator.ValE(Serie::E6), e6);
    EXPECT_EQ(calculator.ValE(Serie::E48), 4640);
}

// Compared with == and without a margin, so a result that is one rounding step away from the
// literal 4.64 fails.
TEST_F(StandardValues, StoredValuesAreExactOnTheBandScale) {
    setBands(5, {4, 6, 4}, 0);
    EXPECT_EQ(calculator.ValE(Serie::E48), 4.64);
    setBands(4, {4, 7}, 9);
    EXPECT_EQ(calculator.ValE(Serie::E96), 475e6);
}

// The bands before a click and all they should be after it. The tolerances are selector positions
// and not percentages; position 4, for one, reads "0,5 %".
struct ClickCase {
    const char* name;
    int bandCount;
    std::vector<int> digits;
    int multiplier;
    int tolerance;
    void (Calculator::*click)();
    // After the click:
    int bandCountAfter;
    // Three digits even when four bands remain, because the third selector keeps a position and is
    // checked as well.
    std::vector<int> digitsAfter;
    int multiplierAfter;
    int toleranceAfter;
    const char* value;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

class StandardValueClicks : public CalculatorFixture, public ::testing::TestWithParam<ClickCase> {};

// The click may change the number of bands and the tolerance before its value is applied, so the
// selectors, the value and the tolerance text are all compared, and no message may have appeared.
TEST_P(StandardValueClicks, AdoptTheSeriesAndApplyItsValue) {
    const ClickCase& c = GetParam();
    setBands(c.bandCount, c.digits, c.multiplier, c.tolerance);
    (calculator.*c.click)();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(calculator.NbAnneaux(), c.bandCountAfter);
    // The radio group counts from 0: four bands are position 0, five are position 1.
    EXPECT_EQ(at(S::RadioGroupNbAnneaux), c.bandCountAfter - 4);
    EXPECT_EQ(at(S::ComboBoxChiffre1), c.digitsAfter[0]);
    EXPECT_EQ(at(S::ComboBoxChiffre2), c.digitsAfter[1]);
    EXPECT_EQ(at(S::ComboBoxChiffre3), c.digitsAfter[2]);
    EXPECT_EQ(at(S::ComboBoxMultipl), c.multiplierAfter);
    EXPECT_EQ(at(S::ComboBoxTolerance), c.toleranceAfter);
    EXPECT_EQ(text(C::LabelValeur), c.value);
    // The caption must follow the selector here, unlike after a refused click.
    EXPECT_EQ(text(C::LabelTolerance), ItemsToler[static_cast<std::size_t>(c.toleranceAfter)]);
}

// In the E12 row 91 goes up to 100, which four bands show as 1 and 0 at position 3, x 10. Below 1
// ohm the leading black leaves room for two digits only: 0,47 has the E96 value 0,475, and the
// bands get 0, 4, 7 at x 0,01. The last digit is dropped and not rounded.
INSTANTIATE_TEST_SUITE_P(
    Clicks, StandardValueClicks,
    ::testing::Values(
        // The label showed 150; four bands read 120, whose E6 value is 100.
        ClickCase{"E6_from_five_bands",
                  5,
                  {1, 2, 5},
                  2,
                  2,
                  &Calculator::LabelValE6Click,
                  4,
                  {1, 0, 0},
                  3,
                  1,
                  "100"},
        ClickCase{"E12_keeps_ten_percent",
                  4,
                  {9, 1},
                  2,
                  0,
                  &Calculator::LabelValE12Click,
                  4,
                  {1, 0, 0},
                  3,
                  0,
                  "100"},
        ClickCase{"E24_caps_two_percent",
                  4,
                  {9, 1},
                  2,
                  3,
                  &Calculator::LabelValE24Click,
                  4,
                  {9, 1, 0},
                  2,
                  1,
                  "91"},
        // The label showed 4,64 K; five bands read 4,79 K again, whose E48 value is 4,87 K.
        ClickCase{"E48_with_a_kept_third_digit",
                  4,
                  {4, 7, 9},
                  4,
                  1,
                  &Calculator::LabelValE48Click,
                  5,
                  {4, 8, 7},
                  3,
                  3,
                  "4,87 K"},
        ClickCase{"E96_on_five_bands",
                  5,
                  {4, 7, 0},
                  3,
                  1,
                  &Calculator::LabelValE96Click,
                  5,
                  {4, 7, 5},
                  3,
                  2,
                  "4,75 K"},
        // Below 1 ohm five bands keep "x 0,01" with a leading black digit.
        ClickCase{"E48_below_one_ohm",
                  5,
                  {0, 4, 7},
                  0,
                  1,
                  &Calculator::LabelValE48Click,
                  5,
                  {0, 4, 6},
                  0,
                  3,
                  "0,46"},
        ClickCase{"E48_switching_below_one_ohm",
                  4,
                  {0, 4, 0},
                  1,
                  1,
                  &Calculator::LabelValE48Click,
                  5,
                  {0, 4, 0},
                  0,
                  3,
                  "0,4"},
        ClickCase{"E96_below_one_ohm",
                  5,
                  {0, 4, 7},
                  0,
                  1,
                  &Calculator::LabelValE96Click,
                  5,
                  {0, 4, 7},
                  0,
                  2,
                  "0,47"}),
    [](const auto& row) { return std::string(row.param.name); });

// The caption reads "0" at the moment of the click, yet 4,7 K is applied: the click works from the
// stored value and not from the text shown.
TEST_F(StandardValues, ClickAfterZeroAppliesTheLastNonZeroValue) {
    calculator.BoutonOKClick("4,7K");
    calculator.BoutonOKClick("0");
    ASSERT_EQ(text(C::LabelValE6), "0");
    calculator.LabelValE6Click();
    EXPECT_EQ(at(S::ComboBoxChiffre1), 4);
    EXPECT_EQ(at(S::ComboBoxChiffre2), 7);
    EXPECT_EQ(at(S::ComboBoxMultipl), 4);
    EXPECT_EQ(text(C::LabelValeur), "4,7 K");
}

// With no earlier value to fall back on, zero is applied without a message, and the click still
// moves to five bands and 1 %.
TEST_F(StandardValues, ClickAtStartAppliesZero) {
    calculator.LabelValE96Click();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(calculator.NbAnneaux(), 5);
    EXPECT_EQ(at(S::ComboBoxMultipl), kMultiplierOne);
    EXPECT_EQ(text(C::LabelValeur), "0");
    EXPECT_EQ(text(C::LabelTolerance), "1 %");
}

// The E6 value of 0,01 is 0,01 itself, below the minimum. The selector has moved from position 4
// to 1 by then, while the tolerance text still belongs to position 4, so the refusal comes after
// the one step and before the other.
TEST_F(StandardValues, RefusedClickKeepsTheBandsAndTheOldToleranceText) {
    setBands(4, {0, 1}, 0, 4);
    calculator.LabelValE6Click();
    EXPECT_EQ(view.messages, std::vector<std::string>{"Minimum 0,1 Ohm"});
    EXPECT_EQ(at(S::ComboBoxTolerance), 1);
    EXPECT_EQ(text(C::LabelTolerance), "0,5 %");
    EXPECT_EQ(text(C::LabelValeur), "0,01");
    EXPECT_EQ(at(S::ComboBoxMultipl), 0);
}

// The E48 value would be 10000 M, above the maximum. The tolerance selector has already taken its
// step to 2 %, but the bands still give 9990 M. The blanks around the message are part of the
// expected text.
TEST_F(StandardValues, RefusedClickAboveTheMaximumKeepsTheToleranceStep) {
    setBands(5, {9, 9, 9}, 9);
    calculator.LabelValE48Click();
    EXPECT_EQ(view.messages, std::vector<std::string>{" Maximum 99 MOhm "});
    EXPECT_EQ(at(S::ComboBoxTolerance), kToleranceTwoPercent);
    EXPECT_EQ(text(C::LabelValeur), "9990 M");
}

}  // namespace
}  // namespace barvohm::testing
