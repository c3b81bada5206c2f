// A window without a screen: the selectors' positions and the captions that the calculator
// writes, kept in memory with what it asked to show and arrange. Passive like the window:
// setting a position raises nothing. The command line calculates over it, and the tests watch
// the calculator through it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "band_tables.h"
#include "calculator_view.h"

namespace barvohm {

class MemoryView : public CalculatorView {
  public:
    explicit MemoryView(char32_t decimalSeparator = U',') : separator(decimalSeparator) {}

    int selectedIndex(Selector selector) const override { return positions_[index(selector)]; }
    void setSelectedIndex(Selector selector, int position) override {
        positions_[index(selector)] = position;
    }
    std::string toleranceItemText(int position) const override {
        return std::string(ItemsToler.at(static_cast<std::size_t>(position)));
    }
    void setCaption(Caption caption, std::string_view text) override {
        captions_[index(caption)] = text;
    }
    void setChiffre3Visible(bool visible) override { chiffre3Visible = visible; }
    void arrangeBands(int bandCount) override { arrangements.push_back(bandCount); }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    char32_t decimalSeparator() const override { return separator; }

    const std::string& caption(Caption caption) const { return captions_[index(caption)]; }
    const auto& positions() const { return positions_; }
    const auto& captions() const { return captions_; }
    // Forgets the arrangements and messages so far, before the next action is watched.
    void clearEvents() {
        arrangements.clear();
        messages.clear();
    }

    char32_t separator;
    bool chiffre3Visible = true;
    std::vector<int> arrangements;
    std::vector<std::string> messages;

  private:
    static constexpr std::size_t index(auto control) { return static_cast<std::size_t>(control); }

    // The window's design: the radio group on "4", no band selected yet, no caption written.
    std::array<int, 6> positions_ = {-1, -1, -1, -1, -1, 0};
    std::array<std::string, 8> captions_ = {"???", "???", "???", "???", "???", "???", "???", "???"};
};

}  // namespace barvohm
