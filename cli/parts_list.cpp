/*
 * Turns the bytes of a parts list into rows in three steps. csvText turns away what is no text and
 * drops the mark, findColumns looks for the header and settles separator and columns, and
 * PartsListReader reads the rows from the body offset found there. A fault of the whole file comes
 * back as the string of a variant, while a fault of one row goes into that row and the reading
 * continues. The text is a view into the caller's bytes, which must stay alive while it is used.
 */
#include "parts_list.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/ascii_text.h"
#include "core/utf8.h"

namespace barvohm::cli {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::size_t kBinaryProbe = 8192;
// Longer fields are no values; they are shown by their start, whole characters only.
constexpr std::size_t kLongestField = 200;

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The designators of resistors in a designator field: the field as written when they are all
// resistors' ("R1, R2"), else those that start with R joined by commas ("C5,R7" is R7).
std::string resistorDesignators(std::string_view field) {
    field = trimmed(field);
    std::vector<std::string_view> resistors;
    bool others = false;
    std::size_t start = 0;
    while (start < field.size()) {
        // Without a further separator the designator runs to the end of the field. "R1, R2" gives
        // "R1", then an empty piece between comma and blank, which counts as neither kind, then
        // "R2".
        const std::size_t end = std::min(field.find_first_of(", ;\t", start), field.size());
        const std::string_view designator = field.substr(start, end - start);
        // Only a capital R counts; "r1" is taken as another part's designator.
        if (designator.starts_with('R')) {
            resistors.push_back(designator);
        } else if (!designator.empty()) {
            others = true;
        }
        start = end + 1;
    }
    // An empty result means that the field names no resistor, and next drops the row on that sign.
    if (!others) return resistors.empty() ? std::string() : std::string(field);
    std::string joined;
    for (const std::string_view designator : resistors) {
        if (!joined.empty()) joined += ',';
        joined += designator;
    }
    return joined;
}

// The first matching column wins when a name occurs twice. The sizes are compared first because
// std::equal is given no end for the name and would read past it.
std::optional<std::size_t> columnNamed(const CsvRecord& header, std::string_view name) {
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string_view field = trimmed(header.fields[i]);
        if (field.size() == name.size() &&
            std::equal(field.begin(), field.end(), name.begin(),
                       [](char a, char b) { return lowerAscii(a) == lowerAscii(b); })) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> designatorColumn(const CsvRecord& header, std::string_view name) {
    if (!name.empty()) return columnNamed(header, name);
    static constexpr std::array<std::string_view, 7> kNames = {
        "Reference", "References", "Ref", "Refs", "Designator", "Designators", "RefDes"};
    // The order of the names decides, not that of the columns: a header with Ref before Reference
    // still gives Reference.
    for (std::string_view known : kNames) {
        if (const auto column = columnNamed(header, known)) return column;
    }
    return std::nullopt;
}

// A DNP column holds DNP, or x, or yes for a part not fitted; empty, 0, no or false otherwise.
bool marksNotFitted(std::string_view field) {
    field = trimmed(field);
    // Any other text, such as 1, marks the part as not fitted too.
    return !field.empty() && !equalIgnoringCase(field, "0") && !equalIgnoringCase(field, "no") &&
           !equalIgnoringCase(field, "false");
}

std::string ordinal(std::size_t n) {
    // 11, 12 and 13 take "th" in each hundred, so the last two digits are looked at before the
    // last one: 12th and 112th, but 22nd.
    const std::size_t tens = n % 100;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                         : n % 10 == 1              ? "st"
                         : n % 10 == 2              ? "nd"
                         : n % 10 == 3              ? "rd"
                                                    : "th";
    return std::to_string(n) + suffix;
}

}  // namespace

std::variant<std::string_view, std::string> csvText(std::string_view bytes) {
    // This comes before the search for a zero byte, since plain letters in UTF-16 contain zero
    // bytes and the file would be reported as binary.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return std::string("the file is UTF-16 text; save it as UTF-8 CSV");
    }
    const std::size_t zero = bytes.substr(0, kBinaryProbe).find('\0');
    if (zero != std::string_view::npos) {
        return "the file is binary, not CSV text (a zero byte at offset " + std::to_string(zero) +
               ")";
    }
    if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
    return bytes;
}

// Tries the lines from the top, each with the three separators, and stops at the first that names
// the value column. In "Reference;Value;Qty" the comma gives a single field that matches nothing,
// while the semicolon gives three fields with Value at index 1.
std::variant<PartsListColumns, std::string> findColumns(std::string_view text,
                                                        std::string_view valueColumn,
                                                        std::string_view designatorName) {
    CsvRecord header;
    std::size_t offset = 0;
    for (std::size_t line = 1; offset < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', offset), text.size());
        std::string_view lineText = text.substr(offset, end - offset);
        // The carriage return of a CRLF line would otherwise cling to the last column's name, as
        // trimmed removes only blanks and tabs.
        if (lineText.ends_with('\r')) lineText.remove_suffix(1);
        // When the header is the last line and has no line break, end + 1 lies past the text. The
        // limit keeps bodyOffset within it, as the reader's substr throws beyond the end.
        const std::size_t next = std::min(end + 1, text.size());
        std::optional<PartsListColumns> best;
        std::size_t bestWidth = 0;
        for (const char separator : {',', ';', '\t'}) {
            if (!CsvReader(lineText, separator).next(header)) break;
            const auto value = columnNamed(header, valueColumn);
            // A tie keeps the earlier separator: a header of the one word Value has one field with
            // each of them, and the comma stays.
            if (!value || header.fields.size() <= bestWidth) continue;
            bestWidth = header.fields.size();
            const auto designators = designatorColumn(header, designatorName);
            // A designator column asked for by name must be there. Going on without it would look
            // like a list that has none, and every row would be taken for a resistor.
            if (!designatorName.empty() && !designators) {
                return "the header on line " + std::to_string(line) + " has no column named \"" +
                       std::string(designatorName) + "\"";
            }
            best = PartsListColumns{separator, line,        next,
                                    *value,    designators, columnNamed(header, "DNP")};
        }
        if (best) return *best;
        offset = next;
    }
    return "no header line names a column \"" + std::string(valueColumn) +
           "\"; name the value column with --value-column";
}

// The columns must come from findColumns on this same text, since bodyOffset counts from its
// start. The reader begins at the line after the header, so row.line counts from the top of the
// text.
PartsListReader::PartsListReader(std::string_view text, const PartsListColumns& columns)
    : columns_(columns),
      csv_(text.substr(columns.bodyOffset), columns.separator, columns.headerLine + 1) {}

bool PartsListReader::next(PartsRow& row) {
    while (csv_.next(record_)) {
        const auto& fields = record_.fields;
        // A blank line, or one of only separators.
        if (std::all_of(fields.begin(), fields.end(),
                        [](const std::string& field) { return trimmed(field).empty(); })) {
            continue;
        }
        // A row is dropped only when its designator field is present and names no resistor. A row
        // with a broken quote, or too short to have the field, goes on to fill, which reports the
        // fault.
        if (!record_.unclosedQuote && columns_.designators &&
            *columns_.designators < fields.size() &&
            resistorDesignators(fields[*columns_.designators]).empty()) {
            continue;
        }
        fill(row);
        return true;
    }
    return false;
}

// Clears what the caller's row holds from the call before, then tests for faults in order: the
// quote, the kind of part, the number of fields, the length of the value. The first fault returns,
// which leaves markedNotFitted false.
void PartsListReader::fill(PartsRow& row) const {
    const auto& fields = record_.fields;
    row.line = record_.line;
    row.designators.clear();
    row.value.clear();
    row.fault.clear();
    row.markedNotFitted = false;
    if (record_.unclosedQuote) {
        // There is a first field, since next passes over a record without fields: all_of is true
        // for an empty range.
        row.value = shortened(fields[0], kLongestField);
        row.fault = record_.closingLine == 0 ? "a quote opens on this line and is never closed"
                                             : "a quote opens on this line and closes on line " +
                                                   std::to_string(record_.closingLine) +
                                                   " with text after it; this line is read alone";
        return;
    }
    if (columns_.designators && *columns_.designators < fields.size()) {
        row.designators =
            shortened(resistorDesignators(fields[*columns_.designators]), kLongestField);
        // RV, RT, RN: variable resistors, thermistors, networks.
        const char second = row.designators.size() > 1 ? lowerAscii(row.designators[1]) : '1';
        // A letter after the R marks another kind of part: RV1 is a fault, R10 is not. A lone R
        // has no second character and gets the digit '1' in its place, so it passes.
        if (second >= 'a' && second <= 'z') {
            row.value = shortened(fields.size() > columns_.value ? fields[columns_.value] : "",
                                  kLongestField);
            row.fault = "\"" + row.designators + "\" designates no fixed resistor";
            return;
        }
    }
    // The row must reach the farther of the two columns. With the value at index 1 and the
    // designators at 4, five fields are needed, and a row of three is reported with its 5th
    // missing.
    const std::size_t needed = std::max(columns_.value, columns_.designators.value_or(0)) + 1;
    if (fields.size() < needed) {
        row.fault = "the row has " + std::to_string(fields.size()) +
                    (fields.size() == 1 ? " field" : " fields") + "; its " + ordinal(needed) +
                    " field is missing";
        return;
    }
    const std::string_view value = fields[columns_.value];
    row.value = shortened(value, kLongestField);
    // The field's full length is tested, not the shortened copy, which is kept for display.
    if (value.size() > kLongestField) {
        row.fault = "the value field is " + std::to_string(value.size()) +
                    " bytes long, longer than any value";
        return;
    }
    // A row that ends before the DNP column has no fault; it counts as not marked.
    if (columns_.notFitted && *columns_.notFitted < fields.size()) {
        row.markedNotFitted = marksNotFitted(fields[*columns_.notFitted]);
    }
}

}  // namespace barvohm::cli
