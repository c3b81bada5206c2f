/*
 * Writes a record as tab-separated fields on one line. The kind of record is settled first: a
 * parts field, a refusal and photo readings each take their own path and return early. What
 * remains goes through one common sequence, in which a part that the record leaves empty adds
 * neither text nor a tab.
 */
#include "text_record.h"

#include <algorithm>
#include <cmath>

#include "parts_record.h"

namespace barvohm::cli {
namespace {

// Any name other than the first two comes out as EIA-96, so a new kind needs its own line here.
std::string_view smdKindText(std::string_view kind) {
    if (kind == "three_digit") return "3-digit";
    if (kind == "four_digit") return "4-digit";
    return "EIA-96";
}

// "4,7 K + 220", "1 K + (2,2 K || 3,3 K)", "(1 K + 2,2 K) || 3,3 K".
void writeCircuit(const CombinationRow& row, std::ostream& out) {
    // The two mixed circuits read exactly three resistors by index without checking, so the row
    // must hold them. Their order matters: r[0] stands alone in series_parallel, while r[2] does
    // in parallel_series.
    const auto& r = row.resistors;
    if (row.circuit == "series_parallel") {
        out << r[0].text << " + (" << r[1].text << " || " << r[2].text << ')';
    } else if (row.circuit == "parallel_series") {
        out << '(' << r[0].text << " + " << r[1].text << ") || " << r[2].text;
    } else {
        // A single resistor also gets the parallel sign here, but with one element the loop never
        // prints it.
        const char* join = row.circuit == "series" ? " + " : " || ";
        for (std::size_t i = 0; i < r.size(); ++i) out << (i == 0 ? "" : join) << r[i].text;
    }
}

// "photo.jpg\t4,7 K yellow violet red gold 81 %\t..." the file, then each reading.
void writePhotoText(const Record& record, std::ostream& out) {
    out << record.input;
    for (const PhotoRow& row : record.photoReadings) {
        out << '\t' << row.valueText;
        for (std::string_view colour : row.colours) out << ' ' << colour;
        // Rounded to a whole percent: a probability of 0.814 is written as 81 %.
        out << ' ' << static_cast<int>(std::lround(100 * row.probability)) << " %";
    }
    out << '\n';
}

}  // namespace

void writeColours(const std::vector<Band>& bands, ColourNames names, std::ostream& out) {
    // Empty before the first band and set after it, so the separator stands between names and not
    // at either end.
    const char* separator = "";
    for (const Band& band : bands) {
        out << separator << (names == ColourNames::Czech ? band.czech : band.english);
        separator = names == ColourNames::Czech ? ", " : " ";
    }
}

void writeText(const Record& record, ColourNames names, std::ostream& out) {
    // Tested before the refusal, so a record that has a field goes to the parts writer even if a
    // refusal is set too.
    if (record.field) {
        writePartsText(record, names, out);
        return;
    }
    if (record.refusal) {
        out << record.refusal->message << '\n';
        return;
    }
    // The colour choice is not passed on: photo rows carry English names, so their line reads the
    // same for both choices.
    if (!record.photoReadings.empty()) {
        writePhotoText(record, out);
        return;
    }
    const char* separator = "";
    for (const Band& band : record.bands) {
        out << separator << band.item;
        separator = " | ";
    }
    // With bands 4, 7, x 100 and 5 % the line starts "4 | 7 | x 100 | 5 %", then a tab and the
    // value. Without bands it starts with the value itself.
    if (!record.bands.empty()) out << '\t';
    out << record.valueText;
    // A tolerance that no band shows: the 3-band code's.
    if (!record.tolerance.empty() &&
        std::none_of(record.bands.begin(), record.bands.end(),
                     [&](const Band& band) { return band.item == record.tolerance; })) {
        out << '\t' << record.tolerance;
    }
    if (!record.bands.empty()) {
        out << '\t';
        writeColours(record.bands, names, out);
    }
    for (const StandardValue& value : record.standardValues) {
        out << '\t' << value.series << ' ' << value.text;
    }
    if (!record.smdKind.empty()) out << '\t' << smdKindText(record.smdKind);
    for (const SmdCodeOfKind& code : record.smdCodes) {
        out << '\t' << smdKindText(code.kind) << ' ';
        // An empty code marks a kind that cannot express the value, and the reason takes its
        // place.
        if (code.code.empty()) {
            out << "none: " << code.whyNone;
        } else {
            out << code.code;
        }
    }
    if (!record.combinationSeries.empty()) out << '\t' << record.combinationSeries;
    for (const CombinationRow& row : record.combinations) {
        out << '\t';
        writeCircuit(row, out);
        out << " = " << row.valueText << " (" << row.errorText << ')';
    }
    out << '\n';
}

}  // namespace barvohm::cli
