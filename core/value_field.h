// The value field of a parts list read as engineers write it: a resistance in any of the notations
// that resistance_notation.h reads, among annotations and not-fitted markers (field_annotations.h)
// and asides such as part numbers and notes (field_asides.h).
// Anything else, and anything that may mean two things, is unknown with the reason; never guessed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace barvohm {

enum class FieldStatus { Ok, NotFitted, Unknown };

struct ValueField {
    FieldStatus status;
    std::optional<double> ohms;  // Ok, and NotFitted when one value is written
    std::string reason;          // Unknown: why, as a sentence that quotes the words
};

ValueField readValueField(std::string_view field);

}  // namespace barvohm
