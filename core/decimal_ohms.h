// A resistance as an exact decimal, digits x 10^exponent ohms: what codes print, without the
// rounding of a binary fraction.
#pragma once

#include <cstdint>

namespace barvohm {

struct DecimalOhms {
    std::int64_t digits = 0;
    int exponent = 0;

    long double ohms() const;
    // The same value with no trailing zero in its digits; zero as 0 x 10^0.
    DecimalOhms reduced() const;
    // Equal values, however they are written.
    bool sameValue(const DecimalOhms& other) const { return reduced() == other.reduced(); }
    bool operator==(const DecimalOhms&) const = default;
};

// A value of 0 or more rounded to 15 significant digits, reduced; what a typed value means.
DecimalOhms decimalOhms(long double ohms);

}  // namespace barvohm
