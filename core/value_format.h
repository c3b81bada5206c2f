// Real-to-text conversions: the general format with 15 significant digits, and the value text of
// a resistance with its " K" or " M" suffix.
#pragma once

#include <string>

namespace barvohm {

// General format, 15 significant digits: fixed notation for decimal exponents from -3 to 15
// (as 0.d1d2... x 10^E), scientific otherwise; no grouping.
std::string numberText(long double value, char32_t decimalSeparator);

// At 1 000 000 and above the value in millions with " M", at 1 000 and above in thousands with
// " K", else the value itself.
std::string FormatValeur(long double ohms, char32_t decimalSeparator);

}  // namespace barvohm
