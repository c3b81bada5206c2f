// A calculator in its start state over a window in memory, and the user's choices in it.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "core/calculator.h"
#include "core/memory_view.h"

namespace barvohm::testing {

struct CalculatorFixture {
    CalculatorFixture() { calculator.FormCreate(); }

    // Sets the bands as a user's choices would, then evaluates once.
    void setBands(int bandCount, std::span<const int> digits, int multiplier, int tolerance = 1) {
        calculator.ChooseBandCount(bandCount);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            view.setSelectedIndex(kDigitSelectors.at(i), digits[i]);
        }
        view.setSelectedIndex(Selector::ComboBoxMultipl, multiplier);
        view.setSelectedIndex(Selector::ComboBoxTolerance, tolerance);
        calculator.CalculValeur();
    }
    void setBands(int bandCount, std::initializer_list<int> digits, int multiplier,
                  int tolerance = 1) {
        setBands(bandCount, std::span(digits.begin(), digits.size()), multiplier, tolerance);
    }
    int at(Selector selector) const { return view.selectedIndex(selector); }
    std::string text(Caption caption) const { return view.caption(caption); }

    static constexpr std::array kDigitSelectors = {
        Selector::ComboBoxChiffre1, Selector::ComboBoxChiffre2, Selector::ComboBoxChiffre3};

    MemoryView view;
    Calculator calculator{view};
};

}  // namespace barvohm::testing
