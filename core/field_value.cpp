#include "field_value.h"

#include <cmath>

#include "number_reading.h"
#include "resistance_notation.h"

namespace barvohm {
namespace {

// The smallest magnitude that rounds to infinity in double precision: DBL_MAX plus half an ulp.
const long double kDoubleOverflow = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);

}  // namespace

std::optional<long double> readFieldValue(std::string text, std::string_view separator) {
    const std::size_t kilo = text.find('K');
    const std::size_t mega = text.find('M');
    if (kilo != std::string::npos && mega != std::string::npos) return std::nullopt;
    long double factor = 1;
    if (kilo != std::string::npos || mega != std::string::npos) {
        const std::size_t letter = kilo != std::string::npos ? kilo : mega;
        factor = kilo != std::string::npos ? 1'000 : 1'000'000;
        // Without a separator the letter stands for it, as in 4K7; otherwise it ends the number.
        if (text.find(separator) == std::string::npos) {
            text.replace(letter, 1, separator);
        } else {
            text.resize(letter);
        }
    }
    const auto number = readNumber(text, separator);
    // A negative value can only be pasted; it has no bands.
    if (!number || std::fabs(*number * factor) >= kDoubleOverflow || *number < 0) {
        return std::nullopt;
    }
    return *number * factor;
}

std::optional<std::string> rNotationWithPoint(std::string_view text) {
    const std::optional<RNotation> notation = splitRNotation(text);
    if (!notation) return std::nullopt;
    std::string withPoint(notation->integer);
    withPoint += '.';
    withPoint += notation->fraction;
    return withPoint;
}

}  // namespace barvohm
