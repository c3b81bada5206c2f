// What the calculator needs of its window: the band selectors' positions, the result captions,
// the two band arrangements, a modal message and the locale's decimal separator.
#pragma once

#include <string>
#include <string_view>

namespace barvohm {

enum class Selector {
    ComboBoxChiffre1,
    ComboBoxChiffre2,
    ComboBoxChiffre3,
    ComboBoxMultipl,
    ComboBoxTolerance,
    RadioGroupNbAnneaux,  // index 0 is 4 bands, index 1 is 5 bands
};

enum class Caption {
    LabelValeur,
    LabelTolerance,
    LabelCouleurs,
    LabelValE6,
    LabelValE12,
    LabelValE24,
    LabelValE48,
    LabelValE96,
};

class CalculatorView {
  public:
    virtual ~CalculatorView() = default;

    virtual int selectedIndex(Selector selector) const = 0;
    // Raises no event: the calculator runs what a change of position calls for itself.
    virtual void setSelectedIndex(Selector selector, int index) = 0;
    virtual std::string toleranceItemText(int index) const = 0;

    virtual void setCaption(Caption caption, std::string_view text) = 0;
    virtual void setChiffre3Visible(bool visible) = 0;
    // Moves the selectors and their column labels to the layout of 4 or 5 bands.
    virtual void arrangeBands(int bandCount) = 0;

    // A modal message box with the application title and one OK button.
    virtual void showMessage(const std::string& text) = 0;
    // The user's locale decimal separator, read at the moment of the call.
    virtual char32_t decimalSeparator() const = 0;
};

}  // namespace barvohm
