#include "value_command.h"

#include "band_words.h"

namespace barvohm::cli {

ValueCommand::ValueCommand(CLI::App& program)
    : Command(program.add_subcommand(
          "value", "The bands that the window sets for a typed value, and what it shows")) {
    subcommand()
        .add_option("TEXT", text_, "The value as typed into the window's field; - reads one a line")
        ->required();
    addBandCountOption(bandCount_,
                       "The band count to set the bands for (default 4, as the window starts)");
    subcommand()
        .add_option("--tolerance", tolerance_, "The tolerance band: 5%, 0,25 %, brown ...")
        ->check(CLI::Validator(
            [](std::string& word) {
                return readTolerance(word) ? std::string() : "not a tolerance of the code";
            },
            "TOLERANCE"));
}

void ValueCommand::start(char32_t decimalSeparator) {
    calculation_.emplace(decimalSeparator);
    if (bandCount_ != 0) calculation_->chooseBandCount(bandCount_);
    if (!tolerance_.empty()) calculation_->chooseTolerance(*readTolerance(tolerance_));
}

void ValueCommand::evaluate(std::string_view input, Record& record) {
    if (auto refusal = calculation_->enterValue(input)) {
        record.refusal = std::move(refusal);
        return;
    }
    calculation_->readBands(record);
    calculation_->readValue(record);
    calculation_->readCaptions(record);
    calculation_->readStandardValues(series_, record);
}

}  // namespace barvohm::cli
