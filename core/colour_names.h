// The twelve colours of the code with their English names and the Czech names the band tables
// hold (" hnědá" with its blank): the digit colours in digit order, so that a digit indexes its
// colour, then gold and silver.
#pragma once

#include <array>
#include <string_view>

namespace barvohm {

struct NamedColour {
    std::string_view english;
    std::string_view czech;
};

inline constexpr int kCodeColourCount = 12;

const std::array<NamedColour, kCodeColourCount>& codeColours();

}  // namespace barvohm
