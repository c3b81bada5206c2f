// A typed value: the keystroke filter, the OK action and the decomposition into bands.

#include <cmath>

#include "band_tables.h"
#include "calculator.h"
#include "entry_messages.h"
#include "expects.h"
#include "field_value.h"
#include "utf8.h"
#include "value_decomposition.h"

namespace barvohm {
namespace {

// In long double, 0.1L is not above the double nearest to 0,1, so an entry of exactly 0,1 passes
// the check.
constexpr long double kLowerLimit = 0.1L;
constexpr double kUpperLimit = 99'000'000;

}  // namespace

// Control characters such as backspace pass unchanged, either decimal mark becomes the window's
// own, and small k and m become capitals. Other keys give 0.
char32_t Calculator::Edit1KeyPress(char32_t typed) const {
    if (typed < 32 || (typed >= '0' && typed <= '9')) return typed;
    if (typed == ',' || typed == '.') return view_.decimalSeparator();
    if (typed == 'K' || typed == 'k') return 'K';
    if (typed == 'M' || typed == 'm') return 'M';
    return 0;
}

void Calculator::BoutonOKClick(const std::string& fieldText) {
    const std::string separator = utf8(view_.decimalSeparator());
    // An empty field counts as zero ohms, not as an invalid entry.
    const auto ohms = readFieldValue(fieldText.empty() ? "0" : fieldText, separator);
    if (!ohms) {
        view_.showMessage(std::string(kInvalidEntry));
        return;
    }
    AppliquerValeur(static_cast<double>(*ohms));
}

void Calculator::AppliquerValeur(double ohms) {
    expects(!std::isnan(ohms), "a number of ohms");
    // Zero is let through. A negative value passes both limits too and ends in decomposeValue's
    // std::domain_error.
    if (ohms > 0 && ohms < kLowerLimit) {
        view_.showMessage(std::string(kBelowMinimum));
        return;
    }
    if (ohms > kUpperLimit) {
        view_.showMessage(std::string(kAboveMaximum));
        return;
    }

    // A value refused above leaves the selectors untouched. On 4 bands, 4700 gives digits 4, 7, 0
    // and multiplier position 4.
    const BandPositions bands = decomposeValue(ohms, nbAnneaux_);
    view_.setSelectedIndex(Selector::ComboBoxChiffre1, bands.d1);
    view_.setSelectedIndex(Selector::ComboBoxChiffre2, bands.d2);
    view_.setSelectedIndex(Selector::ComboBoxChiffre3, bands.d3);
    view_.setSelectedIndex(Selector::ComboBoxMultipl, bands.multiplier);
    CalculValeur();
}

}  // namespace barvohm
