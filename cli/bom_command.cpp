/*
 * Reads a whole CSV bill of materials, writes one record for each row and ends with a summary. run
 * loads the bytes, checks that they are text, finds the columns, and only then starts output, so a
 * failure up to there leaves no records behind. Each row goes from PartsListReader through
 * BomRowReader into one reused record, which is counted and written before the next row is read.
 */
#include "bom_command.h"

#include <CLI/App.hpp>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>
#include <vector>

#include "bom_row.h"
#include "exit_status.h"
#include "parts_list.h"
#include "series.h"

namespace barvohm::cli {
namespace {

// The totals over the rows. Each row adds to exactly one of read, notFitted and unknown, so these
// three sum to rows; notStandard is a part of read.
struct Summary {
    std::size_t rows = 0;
    std::size_t read = 0;
    std::size_t notFitted = 0;
    std::size_t unknown = 0;
    std::size_t notStandard = 0;

    // Needs a record whose field and row are both set, as BomRowReader::read leaves it.
    void count(const Record& record, std::string_view series) {
        ++rows;
        const FieldReading& field = *record.field;
        if (field.status == "unknown") {
            ++unknown;
            return;
        }
        if (field.status == "not_fitted") {
            ++notFitted;
            return;
        }
        ++read;
        const auto& in = record.row->standardIn;
        // The name has to be spelled as in the series table; run therefore passes series.name, not
        // the text of the option.
        if (std::find(in.begin(), in.end(), series) == in.end()) ++notStandard;
    }

    void write(Format format, std::string_view series, std::ostream& out) const {
        if (format == Format::Json) {
            // ordered_json keeps the keys in the order written here, where the plain json type
            // would sort them.
            const nlohmann::ordered_json summary = {{"summary",
                                                     {{"rows", rows},
                                                      {"read", read},
                                                      {"not_fitted", notFitted},
                                                      {"unknown", unknown},
                                                      {"not_standard", notStandard},
                                                      {"series", series}}}};
            out << summary.dump() << '\n';
            return;
        }
        out << "rows " << rows << ", read " << read << ", not fitted " << notFitted << ", unknown "
            << unknown << ", not standard in " << series << ' ' << notStandard << '\n';
    }
};

std::vector<std::string> seriesNames() {
    std::vector<std::string> names;
    for (const NamedSeries& series : allSeries()) names.emplace_back(series.name);
    return names;
}

// The whole stream; after the first block only if that does not already show a file that is no
// text, which may have no end (a device).
bool readAll(std::istream& in, std::string& bytes) {
    std::array<char, 65536> block;
    // The last block is usually short, which makes read fail although bytes arrived; gcount keeps
    // them. A file of 70000 bytes comes as 65536 and then 4464, and the next pass gets 0 and ends
    // the loop.
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
        bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
        // Stopping early is no failure here: run calls csvText on the same bytes again and reports
        // its message.
        if (bytes.size() <= block.size() && std::holds_alternative<std::string>(csvText(bytes))) {
            break;
        }
    }
    // Reaching the end sets the fail and end bits too, so only the bad bit tells of a read error.
    return !in.bad();
}

int failure(std::ostream& err, const std::string& file, const std::string& message, int status) {
    err << "barvohm-cli: " << file << ": " << message << '\n';
    return status;
}

}  // namespace

bool BomCommand::chosen() const {
    return subcommand_->parsed();
}

BomCommand::BomCommand(CLI::App& program)
    : subcommand_(program.add_subcommand(
          "bom", "The resistors of a bill of materials in CSV (KiCad's export or any other)")) {
    subcommand_
        ->add_option("FILE", file_,
                     "The CSV file: comma, semicolon or tab separated; - reads standard input")
        ->required();
    subcommand_->add_option("--value-column", valueColumn_,
                            "The header of the value column (default: Value)");
    subcommand_->add_option("--designator-column", designatorColumn_,
                            "The header of the designator column (default: Reference, Ref, "
                            "Designator ... whichever comes first)");
    // The transform accepts a name in any case and replaces it with the list's spelling, so "e24"
    // becomes "E24". run dereferences the result of findSeries, so a typed name has to be one of
    // allSeries.
    subcommand_
        ->add_option("--series", seriesName_,
                     "The series of the nearest standard value and its bands (default: E24)")
        ->transform(CLI::IsMember(seriesNames(), CLI::ignore_case));
}

int BomCommand::run(Format format, char32_t decimalSeparator, std::istream& in, std::ostream& out,
                    std::ostream& err) const {
    std::string bytes;
    // Cleared so that an error left by an earlier call is not reported as the reason for this one.
    errno = 0;
    if (file_ == "-") {
        if (!readAll(in, bytes))
            return failure(err, file_, std::strerror(errno), kInputOutputError);
    } else {
        // Binary mode keeps the platform from translating line ends, so csvText gets the file's
        // own bytes.
        std::ifstream file(file_, std::ios::binary);
        if (!file || !readAll(file, bytes)) {
            return failure(err, file_, errno != 0 ? std::strerror(errno) : "cannot be read",
                           kInputOutputError);
        }
    }
    // The good result is a string_view, so bytes must stay alive and unchanged until the last row
    // is read.
    const auto text = csvText(bytes);
    if (const auto* message = std::get_if<std::string>(&text)) {
        return failure(err, file_, *message, kRefused);
    }
    const auto columns =
        findColumns(std::get<std::string_view>(text), valueColumn_, designatorColumn_);
    if (const auto* message = std::get_if<std::string>(&columns)) {
        return failure(err, file_, *message, kUsageError);
    }

    const NamedSeries& series = *findSeries(seriesName_);
    PartsListReader rows(std::get<std::string_view>(text), std::get<PartsListColumns>(columns));
    BomRowReader reader(decimalSeparator, series);
    RecordWriter writer(format);
    Summary summary;
    PartsRow row;
    Record record;
    while (rows.next(row)) {
        // The reader appends to the record's lists, so without this a row would carry on the
        // series and bands of the row before.
        record.clear();
        reader.read(row, record);
        summary.count(record, series.name);
        writer.write(record, out);
        // Checked for each row, so that a long list stops at the first failed write.
        if (!out) return failure(err, "standard output", "cannot be written", kInputOutputError);
    }
    summary.write(format, series.name, out);
    // Buffered output may fail only when flushed, so success is not reported before this.
    if (!out.flush())
        return failure(err, "standard output", "cannot be written", kInputOutputError);
    // Rows that are not fitted or not standard leave the status at success; a single unknown one
    // changes it.
    return summary.unknown > 0 ? kRefused : kSuccess;
}

}  // namespace barvohm::cli
