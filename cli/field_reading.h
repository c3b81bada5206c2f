// A parts-list value field read by the core, as a record shows it.
#pragma once

#include <string_view>

#include "record.h"

namespace barvohm::cli {

FieldReading readField(std::string_view field);

}  // namespace barvohm::cli
