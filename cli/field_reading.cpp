/*
 * Turns the core's reading of a value field into a status word, with the ohms when there is a
 * value and the reason when it is unknown.
 */
#include "field_reading.h"

#include "core/value_field.h"

namespace barvohm::cli {

FieldReading readField(std::string_view text) {
    ValueField field = readValueField(text);
    switch (field.status) {
        case FieldStatus::Ok:
            return {"ok", field.ohms, {}};
        case FieldStatus::NotFitted:
            return {"not_fitted", field.ohms, {}};
        case FieldStatus::Unknown:
            break;
    }
    return {"unknown", std::nullopt, std::move(field.reason)};
}

}  // namespace barvohm::cli
