// Values that are exact decimals, as records show them: the window's value text and the number it
// shows.
#pragma once

#include "core/decimal_ohms.h"
#include "record.h"

namespace barvohm::cli {

// The decimal rounded once, to the nearest double: 4,7 reads 4.7, not 47 x 0.1.
double exactOhms(DecimalOhms value);

Resistor exactValue(DecimalOhms value, char32_t decimalSeparator);

// Rounded half up to at most `count` significant digits.
DecimalOhms significantDigits(DecimalOhms value, int count);

}  // namespace barvohm::cli
