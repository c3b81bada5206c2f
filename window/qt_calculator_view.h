// The calculator's window interface over the controls of TForm1.
#pragma once

#include <QString>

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
    QComboBox* bandSelector(Selector selector) const;
    QLabel* label(Caption caption) const;
    // What a screen reader says before the caption's text.
    static QString spokenCaption(Caption caption);

    TForm1& form_;
};

}  // namespace barvohm
