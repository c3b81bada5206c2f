// A bill of materials in CSV, as KiCad exports it (Reference, Value, Footprint, Qty ... columns)
// or as any spreadsheet saves it: the header found among the lines that some tools write before
// it, the separator that it uses (comma, semicolon or tab), and the resistor rows after it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "csv_reader.h"

namespace barvohm::cli {

// The file's bytes as CSV text: without a UTF-8 byte-order mark; a message for a file that is
// binary (a zero byte in its first 8 KiB) or UTF-16.
std::variant<std::string_view, std::string> csvText(std::string_view bytes);

struct PartsListColumns {
    char separator;
    std::size_t headerLine;
    std::size_t bodyOffset;  // where the first line after the header starts
    std::size_t value;
    std::optional<std::size_t> designators;
    std::optional<std::size_t> notFitted;  // KiCad's DNP column
};

// The first line that names the value column (its name in any case, blanks around it ignored),
// split at the separator that gives it the most columns. The designators are the column named
// `designatorColumn`, or when that is empty the first of Reference, References, Ref, Refs,
// Designator, Designators, RefDes. A message when the header or a named column is missing.
std::variant<PartsListColumns, std::string> findColumns(std::string_view text,
                                                        std::string_view valueColumn,
                                                        std::string_view designatorColumn);

struct PartsRow {
    std::size_t line = 0;
    std::string designators;
    std::string value;             // the field as written, shortened when it is too long to be one
    std::string fault;             // why the row has no value field to read
    bool markedNotFitted = false;  // by a DNP column
};

// The rows whose designators start with R, every row when there is no designator column; a row
// with too few fields is kept, with the fault, since it cannot be told from a resistor's.
class PartsListReader {
  public:
    PartsListReader(std::string_view text, const PartsListColumns& columns);
    bool next(PartsRow& row);

  private:
    void fill(PartsRow& row) const;

    PartsListColumns columns_;
    CsvReader csv_;
    CsvRecord record_;
};

}  // namespace barvohm::cli
