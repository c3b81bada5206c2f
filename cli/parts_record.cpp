#include "parts_record.h"

#include <string>
#include <string_view>

#include "json_text.h"
#include "series.h"

namespace barvohm::cli {
namespace {

void writeOneLine(std::string_view text, std::ostream& out) {
    for (const char c : text) out << (c == '\t' || c == '\n' || c == '\r' ? ' ' : c);
}

bool isStandardIn(const RowFacts& row, std::string_view series) {
    for (std::string_view name : row.standardIn) {
        if (name == series) return true;
    }
    return false;
}

}  // namespace

void writePartsText(const Record& record, ColourNames names, std::ostream& out) {
    const FieldReading& field = *record.field;
    if (record.row) {
        writeOneLine(record.row->designators, out);
        out << '\t';
        writeOneLine(record.input, out);
        out << '\t';
    }
    out << field.status;
    if (field.ohms) out << '\t' << record.valueText;
    if (!field.reason.empty()) {
        out << '\t';
        writeOneLine(field.reason, out);
    }
    if (record.row && field.ohms) {
        out << "\tin";
        for (std::string_view series : record.row->standardIn) out << ' ' << series;
        if (record.row->standardIn.empty()) out << " none";
    }
    for (const StandardValue& nearest : record.standardValues) {
        out << '\t' << nearest.series << ' ' << nearest.text;
    }
    if (!record.bands.empty()) {
        out << '\t';
        writeColours(record.bands, names, out);
    }
    if (!record.smdCodes.empty()) out << "\tSMD";
    for (const SmdCodeOfKind& code : record.smdCodes) {
        out << ' ' << (code.code.empty() ? "-" : code.code);
    }
    out << '\n';
}

void writePartsJson(const Record& record, std::ostream& out) {
    // One buffer for all records: a hundred thousand rows take no new memory after the first.
    static thread_local std::string line;
    line.clear();
    const FieldReading& field = *record.field;
    const auto key = [&](std::string_view name) {
        line += line.empty() ? "{\"" : ",\"";
        line += name;
        line += "\":";
    };
    if (record.row) {
        key("line");
        line += std::to_string(record.row->line);
        key("designators");
        appendJsonString(record.row->designators, line);
    }
    key("input");
    appendJsonString(record.input, line);
    key("status");
    appendJsonString(field.status, line);
    key("fitted");
    line += field.status != "not_fitted" ? "true" : "false";
    if (field.ohms) {
        key("ohms");
        appendJsonOhms(*field.ohms, line);
    }
    if (!field.reason.empty()) {
        key("reason");
        appendJsonString(field.reason, line);
    }
    if (record.row && field.ohms) {
        key("standard");
        char separator = '{';
        for (const NamedSeries& series : allSeries()) {
            line += separator;
            appendJsonString(series.name, line);
            line += isStandardIn(*record.row, series.name) ? ":true" : ":false";
            separator = ',';
        }
        line += '}';
    }
    if (!record.standardValues.empty()) {
        const StandardValue& nearest = record.standardValues.front();
        key("nearest");
        line += "{\"series\":";
        appendJsonString(nearest.series, line);
        line += ",\"ohms\":";
        appendJsonOhms(nearest.ohms, line);
        line += ",\"text\":";
        appendJsonString(nearest.text, line);
        line += '}';
    }
    if (!record.bands.empty()) {
        const auto array = [&](std::string_view name, auto value) {
            key(name);
            char separator = '[';
            for (const Band& band : record.bands) {
                line += separator;
                value(band);
                separator = ',';
            }
            line += ']';
        };
        array("positions", [&](const Band& band) { line += std::to_string(band.position); });
        array("colours", [&](const Band& band) { appendJsonString(band.english, line); });
        array("colours_cs", [&](const Band& band) { appendJsonString(band.czech, line); });
    }
    if (!record.smdCodes.empty()) {
        key("smd_codes");
        char separator = '{';
        for (const SmdCodeOfKind& code : record.smdCodes) {
            line += separator;
            appendJsonString(code.kind, line);
            line += code.code.empty() ? ":{\"none\":" : ":{\"code\":";
            appendJsonString(code.code.empty() ? code.whyNone : code.code, line);
            line += '}';
            separator = ',';
        }
        line += '}';
    }
    line += "}\n";
    out << line;
}

}  // namespace barvohm::cli
