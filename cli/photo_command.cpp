/*
 * Passes photos to a reader function from a separate module and turns its readings into records.
 * run gathers the file names first, then for each one clears the shared record, has read fill it
 * with rows or a refusal, and reports it. A photo that fails does not stop the others; a missing
 * module or a failed output ends the run.
 */
#include "photo_command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/colour_names.h"
#include "core/decimal_ohms.h"
#include "exact_values.h"
#include "exit_status.h"
#include "vision/photo_module.h"

namespace barvohm::cli {
namespace {

// The refusals' codes, by the reader's words.
std::string_view refusalCode(const std::string& error) {
    if (error == vision::kNotAnImage) return "not_an_image";
    if (error == vision::kTooLarge) return "too_large";
    // Any error other than these two texts falls under this code.
    return "no_resistor";
}

// The bands first band first: digits, multiplier, tolerance; the reading's selector positions
// hold the third digit's place on 4 bands too.
std::vector<int> bandPositions(const vision::PhotoReading& reading) {
    std::vector<int> positions(reading.positions.begin(), reading.positions.end());
    // Drops the unused third digit: positions 4, 7, 0, 2, 1 become 4, 7, 2, 1.
    if (reading.bandCount == 4) positions.erase(positions.begin() + 2);
    return positions;
}

void read(const std::string& file, vision::ReadPhotoFunction reader, char32_t separator,
          Record& record) {
    std::ifstream stream(file, std::ios::binary);
    // The extra parentheses round the first iterator are needed: without them the line would
    // declare a function. A file that did not open gives no bytes, and the test below catches it.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(stream)),
                                           std::istreambuf_iterator<char>());
    if (!stream.is_open() || stream.bad()) {
        record.refusal = Refusal{"unreadable", "cannot read " + file + ": " + std::strerror(errno)};
        return;
    }
    vision::PhotoResult result;
    reader(bytes.data(), bytes.size(), &result);
    if (!result.error.empty()) {
        record.refusal = Refusal{refusalCode(result.error), result.error};
        return;
    }
    for (const vision::PhotoReading& reading : result.readings) {
        PhotoRow row;
        row.positions = bandPositions(reading);
        for (const std::string& colour : reading.colours) {
            for (const NamedColour& named : codeColours()) {
                // The name comes from the table of code colours; a colour that the table lacks
                // adds nothing.
                if (named.english == colour) row.colours.push_back(named.english);
            }
        }
        // Ohms and text both come from exactValue, so they agree with each other; the reader's own
        // number is not stored.
        Resistor value = exactValue(decimalOhms(reading.ohms), separator);
        row.ohms = value.ohms;
        row.valueText = std::move(value.text);
        row.probability = reading.probability;
        for (const vision::BandPlace& band : reading.bands) {
            row.bands.push_back({band.centre.x, band.centre.y, band.width});
        }
        record.photoReadings.push_back(std::move(row));
    }
}

}  // namespace

PhotoCommand::PhotoCommand(CLI::App& program)
    : subcommand_(program.add_subcommand(
          "photo", "The colour codes read from photos of resistors, the three most probable")) {
    subcommand_
        ->add_option("FILE", files_, "JPEG, PNG or BMP photos; - reads file names one a line")
        ->required();
}

int PhotoCommand::run(Format format, char32_t decimalSeparator, std::istream& in, std::ostream& out,
                      std::ostream& err) const {
    const vision::PhotoModule& module = vision::photoModule();
    // Tested before any name is read, so standard input is untouched when the module is missing.
    if (!module.read) {
        err << "barvohm-cli: " << module.error << '\n';
        return kInputOutputError;
    }
    std::vector<std::string> files;
    // The names from standard input take the place of the "-", so the order of the arguments
    // holds. A second "-" finds the input at its end and adds none.
    for (const std::string& file : files_) {
        if (file != "-") {
            files.push_back(file);
            continue;
        }
        for (std::string line; std::getline(in, line);) {
            // Lists with CRLF line ends leave a carriage return that would become part of the file
            // name.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            files.push_back(line);
        }
    }
    bool refused = false;
    RecordWriter writer(format);
    Record record;
    for (const std::string& file : files) {
        record.clear();
        record.input = file;
        // read words its message from errno, which must not still hold the error of an earlier
        // file.
        errno = 0;
        read(file, module.read, decimalSeparator, record);
        refused |= record.unread();
        if (record.refusal && format == Format::Text) {
            err << file << ": " << record.refusal->message << '\n';
        } else {
            writer.write(record, out);
        }
        // Once the output has failed, further photos would be read for nothing. The stream stays
        // failed, so the flush below reports it, and that status goes before kRefused.
        if (!out) break;
    }
    if (!out.flush()) {
        err << "barvohm-cli: cannot write the output\n";
        return kInputOutputError;
    }
    return refused ? kRefused : kSuccess;
}

}  // namespace barvohm::cli
