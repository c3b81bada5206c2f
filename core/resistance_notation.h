// One word of a value field read as a resistance: a number with "." or "," as decimal mark, an SI
// prefix (k or K, M or Meg, G; µ for micro; u for micro and m for milli only before a unit, unless
// the caller knows m to be milli) and a unit (R, Ω, ohm, ohms in any case, E alone after the
// digits), or the letter as decimal mark (4k7, 2M2, 0R15, R050, 1K91).
#pragma once

#include <optional>
#include <string_view>

namespace barvohm {

struct ResistanceReading {
    enum class Kind {
        Ohms,
        NotAResistance,  // some other word: an annotation, a marker, a part number
        Unreadable,      // written as a resistance, but what it means is not certain
    };
    Kind kind;
    double ohms = 0;
    std::string_view why;  // for Unreadable: the rest of a sentence naming the word
};

// How an m with no unit after it reads: as milli or mega, and so not at all, or as milli.
enum class BareMilli { Doubtful, Milli };

ResistanceReading readResistance(std::string_view word, BareMilli bareMilli = BareMilli::Doubtful);

// The R notation alone: digits, R or r as the decimal mark, digits, one digit at least (4R7, R47,
// 47R, 0R10). Both readers of it share this; what they make of it differs (field_value.h).
struct RNotation {
    std::string_view integer;
    std::string_view fraction;
};

std::optional<RNotation> splitRNotation(std::string_view word);

}  // namespace barvohm
