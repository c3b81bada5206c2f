#include "text_record.h"

#include "parts_record.h"

namespace barvohm::cli {

void writeText(const Record& record, std::ostream& out) {
    if (record.field) {
        writePartsText(record, out);
        return;
    }
    if (record.refusal) {
        out << record.refusal->message << '\n';
        return;
    }
    const char* separator = "";
    for (const Band& band : record.bands) {
        out << separator << band.item;
        separator = " | ";
    }
    if (!record.bands.empty()) out << '\t';
    out << record.valueText;
    if (!record.description.empty()) out << '\t' << record.description;
    for (const StandardValue& value : record.standardValues) {
        out << '\t' << value.series << ' ' << value.text;
    }
    out << '\n';
}

}  // namespace barvohm::cli
