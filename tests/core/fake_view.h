// A window double for the calculator: selector positions, captions and messages in memory, with
// the window's event rules (a different band count runs the band-count change at once).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "band_tables.h"
#include "calculator.h"
#include "calculator_view.h"

namespace barvohm::testing {

class FakeView : public CalculatorView {
  public:
    int selectedIndex(Selector selector) const override { return positions_[index(selector)]; }
    void setSelectedIndex(Selector selector, int index) override {
        const int previous = std::exchange(positions_[this->index(selector)], index);
        if (selector == Selector::RadioGroupNbAnneaux && index != previous && calculator) {
            calculator->RadioGroupNbAnneauxChange();
        }
    }
    std::string toleranceItemText(int index) const override {
        return std::string(ItemsToler.at(index));
    }
    void setCaption(Caption caption, const std::string& text) override {
        captions_[index(caption)] = text;
    }
    void setChiffre3Visible(bool visible) override { chiffre3Visible = visible; }
    void arrangeBands(int bandCount) override { arrangements.push_back(bandCount); }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    char32_t decimalSeparator() const override { return separator; }

    std::string caption(Caption caption) const { return captions_[index(caption)]; }
    const auto& positions() const { return positions_; }
    const auto& captions() const { return captions_; }

    Calculator* calculator = nullptr;
    char32_t separator = U',';
    bool chiffre3Visible = true;
    std::vector<int> arrangements;
    std::vector<std::string> messages;

  private:
    static constexpr std::size_t index(auto control) { return static_cast<std::size_t>(control); }

    // The window's design: radio group on "4", no band selected yet, captions not yet written.
    std::array<int, 6> positions_ = {-1, -1, -1, -1, -1, 0};
    std::array<std::string, 8> captions_ = {"???", "???", "???", "???", "???", "???", "???", "???"};
};

// A calculator in its start state over a fake window.
struct CalculatorFixture {
    CalculatorFixture() {
        view.calculator = &calculator;
        calculator.FormCreate();
    }

    // Sets the bands as a user's choices would, then evaluates once.
    void setBands(int bandCount, std::vector<int> digits, int multiplier, int tolerance = 1) {
        view.setSelectedIndex(Selector::RadioGroupNbAnneaux, bandCount - 4);
        const Selector digitSelectors[] = {Selector::ComboBoxChiffre1, Selector::ComboBoxChiffre2,
                                           Selector::ComboBoxChiffre3};
        for (std::size_t i = 0; i < digits.size(); ++i) {
            view.setSelectedIndex(digitSelectors[i], digits[i]);
        }
        view.setSelectedIndex(Selector::ComboBoxMultipl, multiplier);
        view.setSelectedIndex(Selector::ComboBoxTolerance, tolerance);
        calculator.CalculValeur();
    }
    int at(Selector selector) const { return view.selectedIndex(selector); }
    std::string text(Caption caption) const { return view.caption(caption); }

    FakeView view;
    Calculator calculator{view};
};

}  // namespace barvohm::testing
