// A typed value: the keystroke filter, the OK action and the decomposition into bands.
#include <cmath>

#include "band_tables.h"
#include "calculator.h"
#include "entry_messages.h"
#include "extended_arithmetic.h"
#include "number_reading.h"
#include "utf8.h"
#include "value_decomposition.h"

namespace barvohm {
namespace {

constexpr long double kLowerLimit = 0.1L;
constexpr double kUpperLimit = 99'000'000;

// The smallest magnitude that rounds to infinity in double precision: DBL_MAX plus half an ulp.
const long double kDoubleOverflow = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);

}  // namespace

char32_t Calculator::Edit1KeyPress(char32_t typed) const {
    if (typed < 32 || (typed >= '0' && typed <= '9')) return typed;
    if (typed == ',' || typed == '.') return view_.decimalSeparator();
    if (typed == 'K' || typed == 'k') return 'K';
    if (typed == 'M' || typed == 'm') return 'M';
    return 0;
}

void Calculator::BoutonOKClick(const std::string& fieldText) {
    std::string text = fieldText.empty() ? "0" : fieldText;
    const std::string separator = utf8(view_.decimalSeparator());

    const std::size_t kilo = text.find('K');
    const std::size_t mega = text.find('M');
    if (kilo != std::string::npos && mega != std::string::npos) {
        view_.showMessage(std::string(kInvalidEntry));
        return;
    }
    long double factor = 1;
    if (kilo != std::string::npos || mega != std::string::npos) {
        const std::size_t letter = kilo != std::string::npos ? kilo : mega;
        factor = kilo != std::string::npos ? 1'000 : 1'000'000;
        // Without a separator the letter stands for it, as in 4K7; otherwise it ends the number.
        if (text.find(separator) == std::string::npos) {
            text.replace(letter, 1, separator);
        } else {
            text.resize(letter);
        }
    }

    const auto number = readNumber(text, separator);
    // A negative value can only be pasted; it has no bands.
    if (!number || std::fabs(*number * factor) >= kDoubleOverflow || *number < 0) {
        view_.showMessage(std::string(kInvalidEntry));
        return;
    }
    AppliquerValeur(static_cast<double>(*number * factor));
}

void Calculator::AppliquerValeur(double ohms) {
    if (ohms > 0 && ohms < kLowerLimit) {
        view_.showMessage(std::string(kBelowMinimum));
        return;
    }
    if (ohms > kUpperLimit) {
        view_.showMessage(std::string(kAboveMaximum));
        return;
    }

    const BandPositions bands = decomposeValue(ohms, nbAnneaux_);
    view_.setSelectedIndex(Selector::ComboBoxChiffre1, bands.d1);
    view_.setSelectedIndex(Selector::ComboBoxChiffre2, bands.d2);
    view_.setSelectedIndex(Selector::ComboBoxChiffre3, bands.d3);
    view_.setSelectedIndex(Selector::ComboBoxMultipl, bands.multiplier);
    CalculValeur();
}

}  // namespace barvohm
