// The codes printed on surface-mount resistors: 3-digit (472, 4R7, R47), 4-digit (4702, 0R10)
// and EIA-96 (01A to 96F, the E96 value's number and a multiplier letter). Reading a code gives
// its exact value; writing gives each kind's code of a value, or why that kind cannot carry it.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "decimal_ohms.h"

namespace barvohm {

enum class SmdKind { ThreeDigit, FourDigit, Eia96 };

struct SmdReading {
    SmdKind kind;
    DecimalOhms value;
};

// Letters in either case; "0", "000" and "0000" are the zero-ohm jumper. Two digits and a letter
// are EIA-96, R among its letters (01R is 1 ohm, not 1 ohm by the R notation's chance). Anything
// else is refused with an English sentence that says why.
std::variant<SmdReading, std::string> readSmdCode(std::string_view code);

// Exactly one of the two is given.
struct SmdCode {
    std::string code;
    std::string whyNone;
};

struct SmdCodes {
    SmdCode threeDigit;
    SmdCode fourDigit;
    SmdCode eia96;
};

// The codes that a value is printed with: the R notation below 10 (3-digit) or 100 ohms
// (4-digit), "0Rxx" for 4-digit values below 1 ohm in hundredths; EIA-96 only for the E96 values
// from 0,1 ohm to 976 K x 100 (97,6 M), with the first of the letters that share a multiplier.
SmdCodes smdCodesOf(DecimalOhms value);

}  // namespace barvohm
