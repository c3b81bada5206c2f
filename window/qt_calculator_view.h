// The calculator's window interface over the controls of TForm1.
#pragma once

#include <string_view>

#include "core/calculator_view.h"

class QComboBox;
class QLabel;

namespace barvohm {

class TForm1;

class QtCalculatorView : public CalculatorView {
  public:
    explicit QtCalculatorView(TForm1& form) : form_(form) {}

    int selectedIndex(Selector selector) const override;
    void setSelectedIndex(Selector selector, int index) override;
    std::string toleranceItemText(int index) const override;
    void setCaption(Caption caption, std::string_view text) override;
    void setChiffre3Visible(bool visible) override;
    void arrangeBands(int bandCount) override;
    void showMessage(const std::string& text) override;
    char32_t decimalSeparator() const override;

  private:
    // A caption's label, and what a screen reader says before the caption's text.
    struct CaptionControl {
        QLabel* label;
        std::u16string_view spoken;
    };

    QComboBox* bandSelector(Selector selector) const;
    CaptionControl captionControl(Caption caption) const;

    TForm1& form_;
};

}  // namespace barvohm
