/*
 * Evaluates a typed value along one of two paths. Normally the calculation sets the bands for it
 * and the record is filled from the resulting state; with the SMD flag the number is only parsed
 * and its codes are listed. Options are read once in start, which creates the calculation that
 * both paths use, so start must precede evaluate.
 */
#include "value_command.h"

#include <CLI/App.hpp>

#include "band_words.h"
#include "core/decimal_ohms.h"
#include "exact_values.h"
#include "smd_command.h"

namespace barvohm::cli {

ValueCommand::ValueCommand(CLI::App& program)
    : Command(program.add_subcommand(
          "value", "The bands that the window sets for a typed value, and what it shows")) {
    subcommand()
        .add_option("TEXT", text_, "The value as typed into the window's field; - reads one a line")
        ->required();
    auto* bandCount = addBandCountOption(
        bandCount_, "The band count to set the bands for (default 4, as the window starts)");
    // The validator follows the CLI11 convention that an empty string means accepted and any other
    // text is the error message.
    auto* tolerance =
        subcommand()
            .add_option("--tolerance", tolerance_, "The tolerance band: 5%, 0,25 %, brown ...")
            ->check(CLI::Validator(
                [](std::string& word) {
                    return readTolerance(word) ? std::string() : "not a tolerance of the code";
                },
                "TOLERANCE"));
    // The SMD path sets no bands, so a band count or a tolerance given with it is rejected at
    // parsing.
    subcommand()
        .add_flag("--smd", smd_,
                  "The SMD codes of the value instead of its bands: 3-digit, 4-digit, EIA-96")
        ->excludes(bandCount)
        ->excludes(tolerance);
}

// Emplacing replaces an earlier calculation, so a second start begins from a fresh state before
// the options are applied.
void ValueCommand::start(char32_t decimalSeparator) {
    separator_ = decimalSeparator;
    calculation_.emplace(decimalSeparator);
    if (bandCount_ != 0) calculation_->chooseBandCount(bandCount_);
    // Dereferenced without a test, because the option's validator has already refused words that
    // readTolerance cannot read.
    if (!tolerance_.empty()) calculation_->chooseTolerance(*readTolerance(tolerance_));
}

void ValueCommand::evaluate(std::string_view input, Record& record) {
    if (smd_) {
        evaluateSmd(input, record);
        return;
    }
    // The reads below describe the state that this call leaves, so they come after it. A refusal
    // returns before them, and the record gains nothing but the refusal.
    if (auto refusal = calculation_->enterValue(input)) {
        record.refusal = std::move(refusal);
        return;
    }
    calculation_->readBands(record);
    calculation_->readValue(record);
    calculation_->readCaptions(record);
    calculation_->readStandardValues(series_, record);
}

// The value as typed, not as bands would round it, and with no limits but those of the codes.
void ValueCommand::evaluateSmd(std::string_view input, Record& record) {
    auto read = calculation_->readOhms(input);
    if (auto* refusal = std::get_if<Refusal>(&read)) {
        record.refusal = std::move(*refusal);
        return;
    }
    // The codes and the shown text are both made from this one decimal value, so they cannot
    // disagree through separate conversions.
    const DecimalOhms value = decimalOhms(std::get<long double>(read));
    Resistor shown = exactValue(value, separator_);
    record.ohms = shown.ohms;
    record.valueText = std::move(shown.text);
    addSmdCodes(value, record);
}

}  // namespace barvohm::cli
