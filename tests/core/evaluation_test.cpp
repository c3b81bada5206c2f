#include <gtest/gtest.h>

#include "calculator_fixture.h"
#include "row_names.h"

namespace barvohm::testing {
namespace {

using S = Selector;
using C = Caption;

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
        const BandCase& c = row.param;
        return bandsName(c.bandCount, c.digits, c.multiplier) + "_tolerance" +
               std::to_string(c.tolerance);
    });

TEST_F(Evaluation, FourBandsIgnoreTheThirdDigit) {
    setBands(5, {4, 7, 9}, 3);
    ASSERT_EQ(text(C::LabelValeur), "4,79 K");
    calculator.ChooseBandCount(4);
    EXPECT_EQ(text(C::LabelValeur), "4,7 K");
    EXPECT_EQ(text(C::LabelCouleurs), "žlutá, fialov,  rudá, zl");
}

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
    view.arrangements.clear();

    const int toCount = 9 - c.fromCount;
    calculator.ChooseBandCount(toCount);
    EXPECT_EQ(calculator.NbAnneaux(), toCount);
    EXPECT_EQ(view.arrangements, std::vector<int>{toCount});
    EXPECT_EQ(view.chiffre3Visible, toCount == 5);
    EXPECT_EQ(at(S::ComboBoxMultipl), c.multiplierAfter);
    EXPECT_EQ(text(C::LabelValeur), c.after);
}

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
    view.setSelectedIndex(S::ComboBoxChiffre1, 1);
    calculator.ChooseBandCount(4);
    EXPECT_TRUE(view.arrangements.empty());
    EXPECT_EQ(text(C::LabelValeur), "4,7 K");
}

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
    const double expected[] = {0.01, 0.1, 1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
    EXPECT_EQ(calculator.FacteurMultipl(), expected[m]);
}

INSTANTIATE_TEST_SUITE_P(AllPositions, MultiplierFactor, ::testing::Range(0, 10),
                         [](const auto& row) { return "position" + std::to_string(row.param); });

}  // namespace
}  // namespace barvohm::testing
