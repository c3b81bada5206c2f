// A window without a screen: it keeps the selectors' positions and the captions that the
// calculator writes, and the last message it shows. Passive: setting a position raises nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/calculator_view.h"

namespace barvohm::cli {

class RecordingView : public CalculatorView {
  public:
    explicit RecordingView(char32_t separator) : separator_(separator) {}

    int selectedIndex(Selector selector) const override { return positions_[index(selector)]; }
    void setSelectedIndex(Selector selector, int position) override {
        positions_[index(selector)] = position;
    }
    std::string toleranceItemText(int position) const override;

    void setCaption(Caption caption, std::string_view text) override {
        captions_[index(caption)] = text;
    }
    // Nothing is drawn, so nothing is shown, hidden or arranged.
    void setChiffre3Visible(bool) override {}
    void arrangeBands(int) override {}

    void showMessage(const std::string& text) override { message = text; }
    char32_t decimalSeparator() const override { return separator_; }

    const std::string& caption(Caption caption) const { return captions_[index(caption)]; }

    std::optional<std::string> message;

  private:
    static constexpr std::size_t index(auto control) { return static_cast<std::size_t>(control); }

    char32_t separator_;
    // The window's design: the radio group on "4", no band selected yet.
    std::array<int, 6> positions_ = {-1, -1, -1, -1, -1, 0};
    std::array<std::string, 8> captions_;
};

}  // namespace barvohm::cli
