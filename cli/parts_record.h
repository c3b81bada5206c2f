// The records of part and bom: a value field as read, and for bom the row's designators, the
// series that its value is a member of, the nearest standard value in the asked series, the bands
// of that value and the SMD codes of the value read.
#pragma once

#include <ostream>

#include "record.h"
#include "text_record.h"

namespace barvohm::cli {

// Fields separated by tabs: bom's designators and field as written, then for both the status,
// the value text, the reason, and for bom "in E6 E12 E24", the nearest value ("E24 4,7 K"), the
// bands' colours (writeColours) and the value's 3-digit, 4-digit and EIA-96 codes ("SMD 472 4701
// -", a dash for a kind that carries none). Tabs and line breaks of the input show as blanks.
void writePartsText(const Record& record, ColourNames names, std::ostream& out);

// One JSON object, in the schema that docs/command-line.md documents.
void writePartsJson(const Record& record, std::ostream& out);

}  // namespace barvohm::cli
