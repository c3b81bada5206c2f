/*
 * Drives a calculator through a window held in memory and checks what the window shows afterwards:
 * captions, selector positions, band arrangements and the numeric value. Tests set selector
 * positions first and then have the calculator evaluate, because in that window only a move of the
 * radio group reaches the calculator at once. The plain tests cover the start state and switches
 * between 4 and 5 bands; the parameterised ones run tables of bands, switches, picks and refused
 * picks. Positions are list indexes, so multiplier position 0 means a factor of 0.01 and position
 * 2 a factor of 1.
 */
#include <gtest/gtest.h>

#include "calculator_fixture.h"
#include "row_names.h"

namespace barvohm::testing {
namespace {

using S = Selector;
using C = Caption;

// The fixture's constructor has already run FormCreate when a test body begins, so each test works
// on a fresh calculator in its start state.
class Evaluation : public CalculatorFixture, public ::testing::Test {};

TEST_F(Evaluation, StartsWithFourBandsBlackBlackBrownGold) {
    EXPECT_EQ(calculator.NbAnneaux(), 4);
    EXPECT_EQ(at(S::RadioGroupNbAnneaux), 0);
    EXPECT_EQ(at(S::ComboBoxChiffre1), 0);
    EXPECT_EQ(at(S::ComboBoxChiffre2), 0);
    EXPECT_EQ(at(S::ComboBoxChiffre3), 0);
    EXPECT_EQ(at(S::ComboBoxMultipl), 3);
    EXPECT_EQ(at(S::ComboBoxTolerance), 1);
    EXPECT_FALSE(view.chiffre3Visible);
    EXPECT_EQ(view.arrangements, std::vector<int>{4});
    EXPECT_EQ(calculator.Valeur(), 0);
    EXPECT_EQ(text(C::LabelValeur), "0");
    EXPECT_EQ(text(C::LabelTolerance), "5 %");
    EXPECT_EQ(text(C::LabelCouleurs), "čern, čern,  hnědá, zl");
    for (C serie :
         {C::LabelValE6, C::LabelValE12, C::LabelValE24, C::LabelValE48, C::LabelValE96}) {
        EXPECT_EQ(text(serie), "0");
    }
    for (Serie serie : {Serie::E6, Serie::E12, Serie::E24, Serie::E48, Serie::E96}) {
        EXPECT_EQ(calculator.ValE(serie), 0);
    }
    EXPECT_TRUE(view.messages.empty());
}

// The digits, multiplier and tolerance are selector positions, not ohms or percent. A row with 4
// bands lists two digits, which leaves the third selector where FormCreate put it.
struct BandCase {
    int bandCount;
    std::vector<int> digits;
    int multiplier;
    int tolerance;
    const char* value;
    const char* description;
};

class BandValues : public CalculatorFixture, public ::testing::TestWithParam<BandCase> {};

TEST_P(BandValues, EvaluateToValueTextAndDescription) {
    const BandCase& c = GetParam();
    setBands(c.bandCount, c.digits, c.multiplier, c.tolerance);
    EXPECT_EQ(text(C::LabelValeur), c.value);
    EXPECT_EQ(text(C::LabelTolerance), ItemsToler[static_cast<std::size_t>(c.tolerance)]);
    EXPECT_EQ(text(C::LabelCouleurs), c.description);

    // A second evaluation of the same positions changes nothing.
    const auto captions = view.captions();
    const long double value = calculator.Valeur();
    calculator.CalculValeur();
    EXPECT_EQ(view.captions(), captions);
    EXPECT_EQ(calculator.Valeur(), value);
}

// The value is the digits times the factor: 47 at position 4 is 47 x 100 = 4700, shown as "4,7 K".
// The unit changes at 1000, so 999 x 1 stays "999" while 10 x 100 becomes "1 K". M is the largest
// unit here: 999 x 10,000,000 reads "9990 M". The extra spaces before some colours are part of the
// expected text.
INSTANTIATE_TEST_SUITE_P(
    Bands, BandValues,
    ::testing::Values(BandCase{4, {4, 7}, 4, 1, "4,7 K", "žlutá, fialov,  rudá, zl"},
                      BandCase{5, {4, 7, 5}, 2, 2, "475", "žlutá, fialov, zele, čern,  hnědá"},
                      BandCase{5, {0, 4, 7}, 2, 1, "47", "čern, žlutá, fialov, čern, zl"},
                      BandCase{4, {0, 1}, 0, 0, "0,01", "čern,  hnědá, stříbr, stříbr"},
                      BandCase{5, {0, 0, 1}, 0, 6, "0,01", "čern, čern,  hnědá, stříbr, fialov"},
                      BandCase{5, {9, 9, 9}, 9, 5, "9990 M", " bílá,  bílá,  bílá, fialov, modr"},
                      BandCase{5, {9, 9, 9}, 2, 3, "999", " bílá,  bílá,  bílá, čern,  rudá"},
                      BandCase{4, {1, 0}, 4, 4, "1 K", " hnědá, čern,  rudá, zele"},
                      BandCase{5, {9, 9, 9}, 5, 1, "999 K", " bílá,  bílá,  bílá, oranžo, zl"},
                      BandCase{4, {1, 0}, 7, 1, "1 M", " hnědá, čern, zele, zl"},
                      BandCase{4, {3, 3}, 0, 1, "0,33", "oranžo, oranžo, stříbr, zl"},
                      BandCase{4, {8, 2}, 1, 1, "8,2", "šedá,  rudá, zl, zl"}),
    [](const auto& row) {
        // gtest needs a distinct name for each row; the tolerance is appended because bandsName is
        // not given it.
        const BandCase& c = row.param;
        return bandsName(c.bandCount, c.digits, c.multiplier) + "_tolerance" +
               std::to_string(c.tolerance);
    });

// With five bands the value is 479 x 10 = 4790. The switch to four drops the 9 and moves the
// multiplier from position 3 to 4, which gives 47 x 100 = 4700.
TEST_F(Evaluation, FourBandsIgnoreTheThirdDigit) {
    setBands(5, {4, 7, 9}, 3);
    ASSERT_EQ(text(C::LabelValeur), "4,79 K");
    calculator.ChooseBandCount(4);
    EXPECT_EQ(text(C::LabelValeur), "4,7 K");
    EXPECT_EQ(text(C::LabelCouleurs), "žlutá, fialov,  rudá, zl");
}

// Rows list three digits even when they start from 4 bands: setBands stores the third one in the
// hidden selector, where it waits to count after the switch to 5.
struct SwitchCase {
    int fromCount;
    std::vector<int> digits;
    int multiplier;
    const char* before;
    int multiplierAfter;
    const char* after;
};

class BandCountSwitch : public CalculatorFixture, public ::testing::TestWithParam<SwitchCase> {};

TEST_P(BandCountSwitch, StepsTheMultiplierAndReArranges) {
    const SwitchCase& c = GetParam();
    setBands(c.fromCount, c.digits, c.multiplier);
    ASSERT_EQ(text(C::LabelValeur), c.before);
    // Start-up and setBands may already have arranged the bands; clearing the list leaves only
    // what the switch itself does.
    view.arrangements.clear();

    // The counts 4 and 5 add up to 9, so this picks the other one.
    const int toCount = 9 - c.fromCount;
    calculator.ChooseBandCount(toCount);
    EXPECT_EQ(calculator.NbAnneaux(), toCount);
    EXPECT_EQ(view.arrangements, std::vector<int>{toCount});
    EXPECT_EQ(view.chiffre3Visible, toCount == 5);
    EXPECT_EQ(at(S::ComboBoxMultipl), c.multiplierAfter);
    EXPECT_EQ(text(C::LabelValeur), c.after);
}

// Adding a digit moves the multiplier one position down and dropping one moves it up, which keeps
// the value: 47 x 100 = 470 x 10. At the ends of the list there is no position to move to, so the
// value changes instead: 47 x 0.01 = 0.47 becomes 470 x 0.01 = 4.7, and 4750 M falls to 470 M. In
// the last row the hidden 9 comes into play: 12 x 1000 becomes 129 x 100.
INSTANTIATE_TEST_SUITE_P(Switches, BandCountSwitch,
                         ::testing::Values(SwitchCase{4, {4, 7, 0}, 4, "4,7 K", 3, "4,7 K"},
                                           SwitchCase{5, {4, 7, 0}, 3, "4,7 K", 4, "4,7 K"},
                                           SwitchCase{4, {4, 7, 0}, 0, "0,47", 0, "4,7"},
                                           SwitchCase{5, {4, 7, 5}, 9, "4750 M", 9, "470 M"},
                                           SwitchCase{4, {1, 2, 9}, 5, "12 K", 4, "12,9 K"}),
                         [](const auto& row) {
                             const SwitchCase& c = row.param;
                             return bandsName(c.fromCount, c.digits, c.multiplier);
                         });

TEST_F(Evaluation, SameBandCountOnlyReEvaluates) {
    setBands(4, {4, 7}, 4);
    view.arrangements.clear();
    view.setSelectedIndex(S::ComboBoxChiffre1, 1);
    // The handler is called directly because the fake window runs it only when the group's index
    // differs. With the count unchanged the multiplier must not step, so the new first digit gives
    // 17 x 100 = 1700.
    calculator.RadioGroupNbAnneauxChange();
    EXPECT_TRUE(view.arrangements.empty());
    EXPECT_EQ(at(S::ComboBoxMultipl), 4);
    EXPECT_EQ(calculator.NbAnneaux(), 4);
    EXPECT_EQ(text(C::LabelValeur), "1,7 K");
}

// The radio group raises its event only when it moves: a click on the count it shows neither
// arranges nor evaluates.
TEST_F(Evaluation, ClickOnTheShownBandCountDoesNothing) {
    setBands(4, {4, 7}, 4);
    view.arrangements.clear();
    // This move raises no event, so the caption is out of step with the selectors on purpose: an
    // evaluation during the click would turn it into "1,7 K".
    view.setSelectedIndex(S::ComboBoxChiffre1, 1);
    calculator.ChooseBandCount(4);
    EXPECT_TRUE(view.arrangements.empty());
    EXPECT_EQ(text(C::LabelValeur), "4,7 K");
}

// Hiding the third digit must not reset its selector. The multiplier goes from 3 to 4 and back, so
// the value returns to 479 x 10 = 4790.
TEST_F(Evaluation, HiddenThirdDigitKeepsItsPositionAcrossSwitches) {
    setBands(5, {4, 7, 9}, 3);
    calculator.ChooseBandCount(4);
    calculator.ChooseBandCount(5);
    EXPECT_EQ(at(S::ComboBoxChiffre3), 9);
    EXPECT_EQ(text(C::LabelValeur), "4,79 K");
}

class MultiplierFactor : public CalculatorFixture, public ::testing::TestWithParam<int> {};

TEST_P(MultiplierFactor, IsTheDoubleNearestToItsPowerOfTen) {
    const int m = GetParam();
    view.setSelectedIndex(S::ComboBoxMultipl, m);
    // Position m stands for 10 to the power m - 2. The comparison is exact: 0.01 and 0.1 have no
    // exact binary form, so a factor carried in extended precision would not equal these doubles.
    const double expected[] = {0.01, 0.1, 1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
    EXPECT_EQ(calculator.FacteurMultipl(), expected[m]);
}

INSTANTIATE_TEST_SUITE_P(AllPositions, MultiplierFactor, ::testing::Range(0, 10),
                         [](const auto& row) { return "position" + std::to_string(row.param); });

// Bands picked all at once, from a state the user reached before, against the same picks made one
// by one; the band-count step of the multiplier must not leak into the picked multiplier.
struct PickCase {
    const char* name;
    int fromCount;
    std::vector<int> fromDigits;
    int fromMultiplier;
    int bandCount;
    // The order is three digits, multiplier, tolerance, the same as the first five Selector
    // values, which the test's cast from band number relies on. With 4 bands the entry at index 2
    // is only a placeholder.
    std::array<int, 5> positions;
};

// Two calculators are compared within one test, so the fixtures are local objects instead of a
// base class.
class PickedBands : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickedBands, EndAsTheUsersPicksEnd) {
    const PickCase& c = GetParam();
    CalculatorFixture picked;
    CalculatorFixture byHand;
    for (CalculatorFixture* fixture : {&picked, &byHand}) {
        fixture->setBands(c.fromCount, c.fromDigits, c.fromMultiplier);
        fixture->view.arrangements.clear();
    }
    picked.calculator.PickBands(c.bandCount, c.positions);
    // A band count of 4 gives two digits and 5 gives three, so the placeholder of a four-band pick
    // never reaches the calculator set by hand.
    const std::span<const int> digits(c.positions.data(),
                                      static_cast<std::size_t>(c.bandCount - 2));
    byHand.setBands(c.bandCount, digits, c.positions[3], c.positions[4]);

    EXPECT_EQ(picked.view.positions(), byHand.view.positions());
    EXPECT_EQ(picked.view.captions(), byHand.view.captions());
    EXPECT_EQ(picked.view.arrangements, byHand.view.arrangements);
    EXPECT_EQ(picked.view.chiffre3Visible, c.bandCount == 5);
    EXPECT_EQ(picked.calculator.NbAnneaux(), c.bandCount);
    EXPECT_EQ(picked.calculator.Valeur(), byHand.calculator.Valeur());
    for (std::size_t band = 0; band < c.positions.size(); ++band) {
        // On four bands the third selector keeps its earlier position, which need not equal the
        // placeholder; the comparison of all positions above covers it.
        if (band == 2 && c.bandCount == 4) continue;
        EXPECT_EQ(picked.at(static_cast<S>(band)), c.positions[band]) << "band " << band;
    }
}

// The rows put the multiplier's step and the pick in conflict. In the last one, the switch from 5
// to 4 bands alone would move position 3 to 4, yet the picked 0 must stand.
// FiveToFourKeepsHiddenDigit leaves a 9 in the third selector although its placeholder is 0.
INSTANTIATE_TEST_SUITE_P(
    Picks, PickedBands,
    ::testing::Values(
        PickCase{"SameCount", 4, {1, 0}, 3, 4, {4, 7, 0, 4, 1}},
        PickCase{"FourToFive", 4, {1, 0}, 3, 5, {4, 7, 5, 2, 2}},
        PickCase{"FiveToFourKeepsHiddenDigit", 5, {1, 0, 9}, 3, 4, {2, 2, 0, 3, 1}},
        PickCase{"FourToFiveAtLowestMultiplier", 4, {1, 0}, 0, 5, {1, 0, 0, 0, 2}},
        PickCase{"FiveToFourAtHighestMultiplier", 5, {9, 9, 9}, 9, 4, {9, 9, 0, 9, 5}},
        PickCase{"FiveToFourOntoLowestMultiplier", 5, {1, 0, 0}, 3, 4, {3, 3, 0, 0, 6}}),
    [](const auto& row) { return std::string(row.param.name); });

struct RefusedPick {
    const char* name;
    int bandCount;
    // A vector, so that a row can hold too few or too many positions.
    std::vector<int> positions;
};

class RefusedPicks : public CalculatorFixture, public ::testing::TestWithParam<RefusedPick> {};

// PickBands has to check all its input before it moves a selector. Most rows ask for 5 bands from
// a state of 4, so a radio group moved too early would show up in the positions and in NbAnneaux.
TEST_P(RefusedPicks, ChangeNothing) {
    const RefusedPick& c = GetParam();
    setBands(4, {4, 7}, 4, 1);
    const auto positions = view.positions();
    const auto captions = view.captions();
    EXPECT_ANY_THROW(calculator.PickBands(c.bandCount, c.positions));
    EXPECT_EQ(view.positions(), positions);
    EXPECT_EQ(view.captions(), captions);
    EXPECT_EQ(calculator.NbAnneaux(), 4);
}

// Digits and multipliers run from 0 to 9 and tolerances from 0 to 6. The third digit is checked
// even on four bands, where it has no effect on the value.
INSTANTIATE_TEST_SUITE_P(Refusals, RefusedPicks,
                         ::testing::Values(RefusedPick{"ThreeBands", 3, {4, 7, 0, 4, 1}},
                                           RefusedPick{"SixBands", 6, {4, 7, 0, 4, 1}},
                                           RefusedPick{"FourPositions", 5, {4, 7, 4, 1}},
                                           RefusedPick{"SixPositions", 5, {4, 7, 0, 4, 1, 0}},
                                           RefusedPick{"NegativeDigit", 5, {-1, 7, 0, 4, 1}},
                                           RefusedPick{"DigitTen", 5, {4, 10, 0, 4, 1}},
                                           RefusedPick{
                                               "ThirdDigitTenOnFourBands", 4, {4, 7, 10, 4, 1}},
                                           RefusedPick{"MultiplierTen", 5, {4, 7, 0, 10, 1}},
                                           RefusedPick{"ToleranceSeven", 5, {4, 7, 0, 4, 7}}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace barvohm::testing
