// The number that the entry field's text stands for, and the R notation of parts lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace barvohm {

// The OK action's reading, without its limits: the number with the separator as the only decimal
// mark, where a K or an M (capitals, as the keystroke filter leaves them) multiplies by 1 000 or
// 1 000 000 and stands for the separator when there is none (4K7). Refused: no number, K and M
// together, a negative number, and a product beyond the range of double.
std::optional<long double> readFieldValue(std::string text, std::string_view separator);

// The R notation (splitRNotation) as the field would be typed: a point in place of the R, so that
// the OK action judges the number with its limits and messages; any other text has none. The
// parts-list reader (readResistance) goes its own way from the shared split: it reads the number
// itself and takes a leading zero (01R5) for a part number, where the window reads 1,5.
std::optional<std::string> rNotationWithPoint(std::string_view text);

}  // namespace barvohm
