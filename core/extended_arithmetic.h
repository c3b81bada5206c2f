// Powers of ten and rounding in extended precision (long double, a 64-bit significand on x86).
#pragma once

#include <limits>

namespace barvohm {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the arithmetic needs long double with a 64-bit significand (x87 extended "
              "precision); this compiler's long double differs, so values would come out wrong");

// 10^exponent: a positive power by repeated squaring (exact up to 10^27), a negative one as
// 1 divided by the positive power.
long double powerOfTen(int exponent);

// Rounds half to even, independent of the floating-point environment's rounding mode.
long double roundHalfEven(long double value);

}  // namespace barvohm
