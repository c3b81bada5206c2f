/*
 * Registers the command's options with the parser, then has a Calculation read each input and look
 * its value up in the chosen series. The constructor runs before parsing and start after it, when
 * the options' values are known. evaluate needs start first, since the calculation exists only
 * from then on.
 */
#include "nearest_command.h"

#include <CLI/App.hpp>
#include <algorithm>

namespace barvohm::cli {
namespace {

constexpr int kFiveBands = 5;

std::vector<std::string> seriesNames() {
    std::vector<std::string> names;
    for (const NamedSeries& series : allSeries()) names.emplace_back(series.name);
    return names;
}

}  // namespace

NearestCommand::NearestCommand(CLI::App& program)
    : Command(program.add_subcommand(
          "nearest", "The nearest standard values of a value, as the window chooses them")) {
    subcommand()
        .add_option("VALUE", text_,
                    "The value as typed into the window's field; - reads one a line")
        ->required();
    // expected(1) takes one name per --series, so a VALUE behind it is not swallowed, and TakeAll
    // gathers the repeats. The transform replaces e24 by the table's own E24, which start's exact
    // comparison relies on.
    subcommand()
        .add_option("--series", seriesNames_,
                    "A series to search, once per series (default: E6 E12 E24 E48 E96)")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->transform(CLI::IsMember(seriesNames(), CLI::ignore_case));
}

void NearestCommand::start(char32_t decimalSeparator) {
    calculation_.emplace(decimalSeparator);
    calculation_->chooseBandCount(kFiveBands);
    if (seriesNames_.empty()) {
        series_ = windowSeries();
        return;
    }
    // Each asked series once, in the order of their sizes.
    for (const NamedSeries& series : allSeries()) {
        if (std::find(seriesNames_.begin(), seriesNames_.end(), series.name) !=
            seriesNames_.end()) {
            series_.push_back(&series);
        }
    }
}

void NearestCommand::evaluate(std::string_view input, Record& record) {
    // A refused value ends here, so the record gets the refusal and neither value nor series.
    if (auto refusal = calculation_->enterValue(input)) {
        record.refusal = std::move(refusal);
        return;
    }
    calculation_->readValue(record);
    calculation_->readStandardValues(series_, record);
}

}  // namespace barvohm::cli
