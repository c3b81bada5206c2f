// Bands given as words: the colours of a resistor read from its first band to its last, with the
// multipliers and tolerances of IEC 60062 in full (band_tables.h), and a tolerance for the window
// given by its colour or its percentage.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "record.h"

namespace barvohm::cli {

struct BandWords {
    int bandCount;
    int digit1, digit2, digit3;
    int multiplier;                             // on the full table
    std::optional<int> tolerance;               // on the full table; none given
    std::optional<int> temperatureCoefficient;  // the sixth band's digit colour
};

// Three colours: two digits and the multiplier, the 3-band code, or with a band count of 4 the
// 4-band code without its tolerance. Four: two digits, multiplier and tolerance, or with a band
// count of 5 three digits and the multiplier. Five: three digits, multiplier and tolerance. Six:
// those and the temperature coefficient. A band count, when given, must agree.
std::variant<BandWords, Refusal> readBandWords(std::span<const std::string_view> words,
                                               std::optional<int> bandCount);

// A tolerance position from a colour name or a percentage as the selector shows it ("0,5 %"),
// with or without the blank and the percent sign, with a comma or a point. A number is always a
// percentage, never a colour's digit.
std::optional<int> readTolerance(std::string_view word);

}  // namespace barvohm::cli
