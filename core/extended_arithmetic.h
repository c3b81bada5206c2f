// Powers of ten and rounding in extended precision (long double, a 64-bit significand on x86).
#pragma once

#include <string>

namespace barvohm {

// 10^exponent: a positive power by repeated squaring (exact up to 10^27), a negative one as
// 1 divided by the positive power.
long double powerOfTen(int exponent);

// Rounds half to even, independent of the floating-point environment's rounding mode.
long double roundHalfEven(long double value);

// The UTF-8 form of one character, for the decimal separator.
std::string utf8(char32_t character);

}  // namespace barvohm
