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

// The R notation with R (or r) as the decimal mark and nothing but digits around it, at least one:
// 4R7, R47, 47R; the text with a point in place of the R. Any other text has none.
std::optional<std::string> rNotationWithPoint(std::string_view text);

}  // namespace barvohm
