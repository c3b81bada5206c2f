// A value in ohms as band positions: its digits rounded to the bands and the multiplier that
// carries its magnitude.
#pragma once

namespace barvohm {

struct BandPositions {
    int d1, d2, d3, multiplier;
    bool operator==(const BandPositions&) const = default;
};

// For a value of 0 or more, below 10^18 ohms, on 4 or 5 bands; a negative value has no bands and
// is refused with std::domain_error. On 4 bands the third digit is the one the fourth band would
// show.
BandPositions decomposeValue(double ohms, int bandCount);

}  // namespace barvohm
