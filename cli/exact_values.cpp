/*
 * Turns a decimal's digits and exponent into the number and text that a record shows, and rounds
 * such decimals.
 */
#include "exact_values.h"

#include <charconv>
#include <string>

#include "core/value_format.h"

namespace barvohm::cli {

double exactOhms(DecimalOhms value) {
    // The decimal read as a whole rounds once.
    const std::string number = std::to_string(value.digits) + 'e' + std::to_string(value.exponent);
    double ohms = 0;
    std::from_chars(number.data(), number.data() + number.size(), ohms);
    return ohms;
}

Resistor exactValue(DecimalOhms value, char32_t decimalSeparator) {
    return {exactOhms(value),
            std::string(exactValueText(value.digits, value.exponent, decimalSeparator).view())};
}

DecimalOhms significantDigits(DecimalOhms value, int count) {
    std::int64_t limit = 1;
    for (int i = 0; i < count; ++i) limit *= 10;
    // Only the last digit dropped decides the rounding, so nothing carries up from the digits
    // below it: 9446 to two digits drops 6, then 4, and stays 94.
    bool roundUp = false;
    for (; value.digits >= limit; ++value.exponent) {
        roundUp = value.digits % 10 >= 5;
        value.digits /= 10;
    }
    if (roundUp) ++value.digits;
    return value.reduced();
}

}  // namespace barvohm::cli
