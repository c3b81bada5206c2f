/*
 * Writes one record of a value field as a line of tab-separated text or as a JSON object on one
 * line. Both writers need record.field to be set, and read it without a test. record.row is
 * present for a row of a list and adds its designators and series; the other parts are written
 * when the record holds them.
 */
#include "parts_record.h"

#include <string>
#include <string_view>

#include "json_number.h"
#include "series.h"

namespace barvohm::cli {
namespace {

// Keys in the order they are written, so that a line reads in the documented order.
using Json = nlohmann::ordered_json;

void writeOneLine(std::string_view text, std::ostream& out) {
    // One blank for each tab or line break, so that text from the input cannot start a new column
    // or line.
    for (const char c : text) out << (c == '\t' || c == '\n' || c == '\r' ? ' ' : c);
}

bool isStandardIn(const RowFacts& row, std::string_view series) {
    for (std::string_view name : row.standardIn) {
        if (name == series) return true;
    }
    return false;
}

}  // namespace

// A part that is absent leaves no empty column, so places after the status are not fixed: without
// ohms, the reason follows the status directly.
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
        // The word none keeps a value in no series apart from a record without series facts.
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
    const FieldReading& field = *record.field;
    Json object;
    if (record.row) {
        object["line"] = record.row->line;
        object["designators"] = record.row->designators;
    }
    object["input"] = record.input;
    object["status"] = field.status;
    // Any status but not_fitted counts as fitted, a field that could not be read included.
    object["fitted"] = field.status != "not_fitted";
    if (field.ohms) object["ohms"] = ohmsJson(*field.ohms);
    if (!field.reason.empty()) object["reason"] = field.reason;
    if (record.row && field.ohms) {
        Json& standard = object["standard"] = Json::object();
        // Each known series gets true or false, so the keys are the same for every row with a
        // value.
        for (const NamedSeries& series : allSeries()) {
            standard[std::string(series.name)] = isStandardIn(*record.row, series.name);
        }
    }
    if (!record.standardValues.empty()) {
        // Only the first standard value goes into the JSON, while the text lists them all.
        const StandardValue& nearest = record.standardValues.front();
        object["nearest"] = {
            {"series", nearest.series}, {"ohms", ohmsJson(nearest.ohms)}, {"text", nearest.text}};
    }
    if (!record.bands.empty()) {
        Json& positions = object["positions"] = Json::array();
        Json& colours = object["colours"] = Json::array();
        Json& czechColours = object["colours_cs"] = Json::array();
        for (const Band& band : record.bands) {
            positions.push_back(band.position);
            colours.push_back(band.english);
            czechColours.push_back(band.czech);
        }
    }
    if (!record.smdCodes.empty()) {
        Json& codes = object["smd_codes"] = Json::object();
        for (const SmdCodeOfKind& code : record.smdCodes) {
            // A kind without a code gets an object with the reason under "none" in place of
            // "code".
            codes[std::string(code.kind)] =
                code.code.empty() ? Json{{"none", code.whyNone}} : Json{{"code", code.code}};
        }
    }
    // The -1 keeps the object on one line, and false leaves characters beyond ASCII unescaped.
    // With replace, bytes that are not UTF-8 become U+FFFD, where the default handler would throw.
    out << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace barvohm::cli
