/*
 * Answers one target value with the nearest circuits of one to three resistors from a chosen
 * series. The constructor ties the options to members, which hold their defaults until the parser
 * fills them. start() then sets up calculation_ and series_; evaluate() dereferences both, so it
 * must come after start(). For each input evaluate() reads the target, refuses one that is
 * unreadable, not positive or out of reach, and passes the rest to the search. The record gets the
 * target and a row for each combination found.
 */
#include "combine_command.h"

#include <CLI/App.hpp>
#include <cmath>

#include "core/combination_search.h"
#include "core/value_format.h"
#include "exact_values.h"

namespace barvohm::cli {
namespace {

constexpr std::size_t kShownCombinations = 5;
// A combination's value and its error are shown to these many significant digits.
constexpr int kValueDigits = 6;
constexpr int kErrorDigits = 3;

std::vector<std::string> seriesNames() {
    std::vector<std::string> names;
    for (const NamedSeries& series : allSeries()) names.emplace_back(series.name);
    return names;
}

// "+0,0408 %", "-1,2 %", "0 %".
std::string percentText(double relativeError, char32_t separator) {
    // The magnitude alone is rounded and the sign is put in front by hand: 0.00040766 becomes
    // 0.040766, then 0.0408 at three digits, and is shown with a plus.
    const DecimalOhms percent =
        significantDigits(decimalOhms(std::fabs(relativeError) * 100), kErrorDigits);
    std::string text = relativeError > 0 ? "+" : relativeError < 0 ? "-" : "";
    return text + numberText(percent.ohms(), separator) + " %";
}

}  // namespace

CombineCommand::CombineCommand(CLI::App& program)
    : Command(program.add_subcommand(
          "combine", "The combinations of standard resistors whose value is nearest a target")) {
    subcommand()
        .add_option("TARGET", target_,
                    "The target value, written as for value (4,92K, 4K92, 49R9); - reads one a "
                    "line")
        ->required();
    // The transform also replaces the typed name by the list's spelling, so e24 is stored as E24
    // before findSeries() sees it.
    subcommand()
        .add_option("--series", seriesName_, "The series the resistors are taken from (E24)")
        ->transform(CLI::IsMember(seriesNames(), CLI::ignore_case));
    subcommand()
        .add_option("--max", maxResistors_, "The most resistors in a combination: 1, 2 or 3 (3)")
        ->check(CLI::Range(1, 3));
    auto* seriesOnly =
        subcommand().add_flag("--series-only", seriesOnly_, "Resistors in series only");
    // The two flags together would rule out both kinds of circuit, so the parser refuses the pair.
    subcommand()
        .add_flag("--parallel-only", parallelOnly_, "Resistors in parallel only")
        ->excludes(seriesOnly);
}

void CombineCommand::start(char32_t decimalSeparator) {
    separator_ = decimalSeparator;
    calculation_.emplace(decimalSeparator);
    series_ = findSeries(seriesName_);
}

// A combination's value, or an end of the reach, to kValueDigits significant digits.
std::string CombineCommand::shownValue(double ohms) const {
    return exactValue(significantDigits(decimalOhms(ohms), kValueDigits), separator_).text;
}

void CombineCommand::evaluate(std::string_view input, Record& record) {
    auto read = calculation_->readOhms(input);
    if (auto* refusal = std::get_if<Refusal>(&read)) {
        record.refusal = std::move(*refusal);
        return;
    }
    const long double target = std::get<long double>(read);
    // Written as a negation so that a NaN is refused along with zero and negatives.
    if (!(target > 0)) {
        record.refusal = Refusal{"not_positive", "a combination needs a target above 0"};
        return;
    }
    // The target stays 0 until the reach is checked. Each flag switches off the other kind of
    // circuit; with neither given, both are searched.
    CombinationRequest request{
        0, series_->table, maxResistors_, !parallelOnly_, !seriesOnly_, kShownCombinations};
    // Beyond what the circuits reach, the nearest combination is the end of the range, whatever
    // the target; the comparison is made before the target is rounded to a double.
    const CombinationReach reach = combinationReach(request);
    if (target < reach.lowest || target > reach.highest) {
        record.refusal =
            Refusal{target < reach.lowest ? "below_minimum" : "above_maximum",
                    "the target lies beyond what up to " + std::to_string(maxResistors_) +
                        " resistors of " + std::string(series_->name) +
                        " reach: " + shownValue(reach.lowest) + " to " + shownValue(reach.highest)};
        return;
    }
    request.target = static_cast<double>(target);
    Resistor shown = exactValue(decimalOhms(target), separator_);
    record.ohms = shown.ohms;
    record.valueText = std::move(shown.text);
    // A series name here makes the JSON writer choose the combinations object, so it is set only
    // after the refusals, which take the error layout.
    record.combinationSeries = series_->name;

    const auto found = bestCombinations(request);
    for (const Combination& combination : found) {
        // The row keeps the unrounded value as a number; the two empty members are its resistors
        // and the rounded text, filled below.
        CombinationRow row{circuitName(combination.circuit),
                           {},
                           combination.ohms,
                           {},
                           combination.relativeError,
                           percentText(combination.relativeError, separator_)};
        for (std::size_t i = 0; i < combination.count; ++i) {
            row.resistors.push_back(exactValue(decimalOhms(combination.resistors[i]), separator_));
        }
        row.valueText = shownValue(combination.ohms);
        record.combinations.push_back(std::move(row));
    }
}

}  // namespace barvohm::cli
