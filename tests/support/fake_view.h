// A window double for the calculator: selector positions, captions and messages in memory. Like
// the window, it raises no event when the calculator sets a position.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/band_tables.h"
#include "core/calculator.h"
#include "core/calculator_view.h"

namespace barvohm::testing {

class FakeView : public CalculatorView {
  public:
    int selectedIndex(Selector selector) const override { return positions_[index(selector)]; }
    void setSelectedIndex(Selector selector, int index) override {
        positions_[this->index(selector)] = index;
    }
    std::string toleranceItemText(int index) const override {
        return std::string(ItemsToler.at(static_cast<std::size_t>(index)));
    }
    void setCaption(Caption caption, std::string_view text) override {
        captions_[index(caption)] = text;
    }
    void setChiffre3Visible(bool visible) override { chiffre3Visible = visible; }
    void arrangeBands(int bandCount) override { arrangements.push_back(bandCount); }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    char32_t decimalSeparator() const override { return separator; }

    std::string caption(Caption caption) const { return captions_[index(caption)]; }
    const auto& positions() const { return positions_; }
    const auto& captions() const { return captions_; }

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
    CalculatorFixture() { calculator.FormCreate(); }

    // A click on the band-count radio group: only a different position runs the band-count
    // change, as in the window.
    void clickBandCount(int bandCount) {
        if (at(Selector::RadioGroupNbAnneaux) == bandCount - 4) return;
        view.setSelectedIndex(Selector::RadioGroupNbAnneaux, bandCount - 4);
        calculator.RadioGroupNbAnneauxChange();
    }
    // Sets the bands as a user's choices would, then evaluates once.
    void setBands(int bandCount, std::span<const int> digits, int multiplier, int tolerance = 1) {
        clickBandCount(bandCount);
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

    FakeView view;
    Calculator calculator{view};
};

}  // namespace barvohm::testing
