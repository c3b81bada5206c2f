/*
 * Hands each input to readField and keeps the reading in the record, with the value text written
 * in the decimal separator that start stored.
 */
#include "part_command.h"

#include <CLI/App.hpp>

#include "core/value_format.h"
#include "field_reading.h"

namespace barvohm::cli {

PartCommand::PartCommand(CLI::App& program)
    : Command(program.add_subcommand(
          "part", "A parts list's value field read to ohms, not fitted, or unknown")) {
    subcommand()
        .add_option("TEXT", text_,
                    "The value field as a parts list writes it (10k, 4k7 1% 0603, DNP); - reads "
                    "one a line")
        ->required();
}

void PartCommand::evaluate(std::string_view input, Record& record) {
    record.field = readField(input);
    // A reading without ohms leaves valueText as it was.
    if (record.field->ohms) record.valueText = FormatValeur(*record.field->ohms, separator_);
}

}  // namespace barvohm::cli
