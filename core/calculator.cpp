/*
 * Turns selector positions into a resistor's value and captions. The view holds the positions and
 * this class holds the band count last applied, which a change of band count compares with the
 * radio group to decide whether the multiplier must step. Changes made here end in CalculValeur,
 * which reads the positions back from the view and rewrites the captions. Each selector must
 * therefore hold a valid position before an evaluation, the third digit included when 4 bands are
 * shown.
 */
#include "calculator.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "band_tables.h"
#include "expects.h"
#include "extended_arithmetic.h"
#include "value_format.h"

namespace barvohm {
namespace {

constexpr int kLowestMultiplier = 0;
constexpr int kHighestMultiplier = kMultiplierCount - 1;

int positionCount(Selector selector) {
    switch (selector) {
        case Selector::ComboBoxChiffre1:
        case Selector::ComboBoxChiffre2:
        case Selector::ComboBoxChiffre3:
            return kDigitCount;
        case Selector::ComboBoxMultipl:
            return kMultiplierCount;
        case Selector::ComboBoxTolerance:
            return kToleranceCount;
        // Leaves the switch for the shared return of 2, the radio group's choices of 4 and 5
        // bands.
        case Selector::RadioGroupNbAnneaux:
            break;
    }
    return 2;
}

}  // namespace

void Calculator::FormCreate() {
    // Makes the later handler call see a change. With the radio group already on 4,
    // ChooseBandCount returns at once and this 5 stays; the handler then takes its 5-to-4 branch
    // and moves the multiplier from position 2 to 3.
    nbAnneaux_ = 5;
    ChooseBandCount(4);
    view_.setSelectedIndex(Selector::ComboBoxChiffre1, 0);
    view_.setSelectedIndex(Selector::ComboBoxChiffre2, 0);
    view_.setSelectedIndex(Selector::ComboBoxChiffre3, 0);
    view_.setSelectedIndex(Selector::ComboBoxMultipl, kMultiplierOne);
    view_.setSelectedIndex(Selector::ComboBoxTolerance, kToleranceFivePercent);
    // Passes through the switch from 5 to 4 bands, so the window always opens with 4 bands.
    RadioGroupNbAnneauxChange();
    CalculValeur();
}

void Calculator::RadioGroupNbAnneauxChange() {
    const int k = position(Selector::RadioGroupNbAnneaux);
    view_.setChiffre3Visible(k != 0);
    // The multiplier steps to keep the order of magnitude: a digit added at the end lowers it by
    // one power of ten, a digit dropped raises it by one.
    const int m = position(Selector::ComboBoxMultipl);
    // Bands 47 x 100 (position 4) with a third digit of 0 become 470 x 10 (position 3), still 4700
    // ohms. At position 0 there is no lower step, so the multiplier stays and 47 x 0,01 becomes
    // 470 x 0,01.
    if (nbAnneaux_ == 4 && k != 0) {
        view_.arrangeBands(5);
        if (m > kLowestMultiplier) view_.setSelectedIndex(Selector::ComboBoxMultipl, m - 1);
    } else if (nbAnneaux_ != 4 && k == 0) {
        view_.arrangeBands(4);
        if (m < kHighestMultiplier) view_.setSelectedIndex(Selector::ComboBoxMultipl, m + 1);
    }
    // Set after the branches, which need the old count, and before the evaluation, which uses the
    // new one to decide whether the third digit counts.
    nbAnneaux_ = k + 4;
    CalculValeur();
}

void Calculator::ChooseBandCount(int bandCount) {
    expects(bandCount == 4 || bandCount == 5, "a band count of 4 or 5");
    const int index = bandCount - 4;
    // Choosing the current count again must not reach the handler or the captions.
    if (position(Selector::RadioGroupNbAnneaux) == index) return;
    view_.setSelectedIndex(Selector::RadioGroupNbAnneaux, index);
    RadioGroupNbAnneauxChange();
}

// Takes five positions for either band count, in the order of kSelectors. The third is
// range-checked even for 4 bands, though it is then not applied. The checks come before the first
// change, so a rejected argument leaves the window as it was.
void Calculator::PickBands(int bandCount, std::span<const int> positions) {
    if (bandCount != 4 && bandCount != 5) throw std::invalid_argument("4 or 5 bands");
    constexpr std::array<std::pair<Selector, int>, 5> kSelectors = {{
        {Selector::ComboBoxChiffre1, kDigitCount},
        {Selector::ComboBoxChiffre2, kDigitCount},
        {Selector::ComboBoxChiffre3, kDigitCount},
        {Selector::ComboBoxMultipl, kMultiplierCount},
        {Selector::ComboBoxTolerance, kToleranceCount},
    }};
    if (positions.size() != kSelectors.size()) throw std::invalid_argument("a position a band");
    for (std::size_t band = 0; band < kSelectors.size(); ++band) {
        if (positions[band] < 0 || positions[band] >= kSelectors[band].second) {
            throw std::out_of_range("a band position beyond its table");
        }
    }
    // Comes before the positions are set, because switching the count may step the multiplier; the
    // loop then overwrites it with the one asked for.
    ChooseBandCount(bandCount);
    for (std::size_t band = 0; band < kSelectors.size(); ++band) {
        const Selector selector = kSelectors[band].first;
        if (selector == Selector::ComboBoxChiffre3 && bandCount == 4) continue;
        view_.setSelectedIndex(selector, positions[band]);
    }
    // Each pick evaluates the bands afresh; the last evaluation is the one that shows.
    CalculValeur();
}

double Calculator::FacteurMultipl() const {
    return static_cast<double>(powerOfTen(multiplierExponent()));
}

// The value as an integer and a power of ten, free of rounding: digits 4 and 7 with multiplier
// position 4 give 47 and 2, so 4700 ohms. With a third digit of 0 and position 3 they give 470 and
// 1, the same value.
DecimalOhms Calculator::ShownValue() const {
    int digits = 10 * position(Selector::ComboBoxChiffre1) + position(Selector::ComboBoxChiffre2);
    if (nbAnneaux_ > 4) digits = position(Selector::ComboBoxChiffre3) + 10 * digits;
    return {digits, multiplierExponent()};
}

void Calculator::CalculValeur() {
    const int d1 = position(Selector::ComboBoxChiffre1);
    const int d2 = position(Selector::ComboBoxChiffre2);
    const int d3 = position(Selector::ComboBoxChiffre3);
    const int m = position(Selector::ComboBoxMultipl);
    const int t = position(Selector::ComboBoxTolerance);

    const DecimalOhms shown = ShownValue();
    valeur_ = static_cast<long double>(shown.digits) * FacteurMultipl();

    // Formatted from the integer digits and the exponent rather than from valeur_, so
    // floating-point rounding cannot show in the text.
    view_.setCaption(Caption::LabelValeur, valueText(shown.digits, shown.exponent).view());
    view_.setCaption(Caption::LabelTolerance, view_.toleranceItemText(t));
    CalculNormalisees();

    // Written in place, as it is on every evaluation: the names take fewer than a hundred bytes.
    std::array<char, 128> description;
    std::size_t length = 0;
    const auto add = [&](std::string_view text) {
        // Checked before copying, so a longer name raises an exception instead of writing past the
        // buffer.
        if (length + text.size() > description.size()) throw std::length_error("colour names");
        text.copy(description.data() + length, text.size());
        length += text.size();
    };
    const auto join = [&](std::string_view name) {
        add(", ");
        add(name);
    };
    add(NomChiffre[static_cast<std::size_t>(d1)]);
    join(NomChiffre[static_cast<std::size_t>(d2)]);
    if (nbAnneaux_ > 4) join(NomChiffre[static_cast<std::size_t>(d3)]);
    join(NomMultipl[static_cast<std::size_t>(m)]);
    join(NomToler[static_cast<std::size_t>(t)]);
    // Passed with its length, since the buffer has no terminating zero. It ends with this call, so
    // a view that keeps the caption has to copy it, as RecordingView does.
    view_.setCaption(Caption::LabelCouleurs, {description.data(), length});
}

int Calculator::position(Selector selector) const {
    // A selector with nothing selected, -1 in RecordingView, breaks this condition; FormCreate
    // gives the five band selectors their first positions.
    const int index = view_.selectedIndex(selector);
    expects(index >= 0 && index < positionCount(selector), "a position on the selector's table");
    return index;
}

// Positions 0 to 9 give exponents -2 to 7.
int Calculator::multiplierExponent() const {
    return position(Selector::ComboBoxMultipl) - kMultiplierOne;
}

ValueText Calculator::valueText(std::int64_t digits, int exponent) const {
    return exactValueText(digits, exponent, view_.decimalSeparator());
}

}  // namespace barvohm
