// Text to number with the locale decimal separator as the only decimal mark.
#pragma once

#include <optional>
#include <string_view>

namespace barvohm {

// Accepts exactly: spaces, an optional sign, digits, optionally the separator and digits (at
// least one character between the two), an optional exponent ("E" or "e", an optional sign,
// digits taken while the exponent is below 500), spaces. Computed in extended precision;
// an overflow of the extended range refuses the text.
std::optional<long double> readNumber(std::string_view text, std::string_view decimalSeparator);

}  // namespace barvohm
