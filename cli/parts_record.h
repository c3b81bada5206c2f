// The records of part and bom: a value field as read, and for bom the row's designators, the
// series that its value is a member of, the nearest standard value in the asked series and the
// bands of that value.
#pragma once

#include <ostream>

#include "record.h"

namespace barvohm::cli {

// Fields separated by tabs: bom's designators and field as written, then for both the status,
// the value text, the reason, and for bom "in E6 E12 E24", the nearest value ("E24 4,7 K") and
// the bands' English colours. Tabs and line breaks of the input show as blanks.
void writePartsText(const Record& record, std::ostream& out);

// One JSON object, in the schema that the README documents.
void writePartsJson(const Record& record, std::ostream& out);

}  // namespace barvohm::cli
