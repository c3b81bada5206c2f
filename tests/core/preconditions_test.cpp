// Calls outside the contracts of the core's entry points end the program with a report, in every
// build, before they read or write past a table.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <span>

#include "calculator_fixture.h"
#include "core/colour_code.h"
#include "core/combination_search.h"
#include "core/standard_series.h"
#include "core/utf8.h"
#include "core/value_decomposition.h"
#include "core/value_format.h"

namespace barvohm {
namespace {

using testing::CalculatorFixture;

// One call that breaks a single precondition, with the report that must follow.
struct ViolationCase {
    const char* name;
    // Stored as a function so that it runs only inside the death test's child process and not
    // while the table is built.
    std::function<void()> call;
    // Used as a regular expression, so special characters need escaping, as in "10\\^18".
    const char* report;  // the end of the report's line
};

void PrintTo(const ViolationCase& c, std::ostream* out) {
    *out << c.name;
}

// A calculator after a view that puts one selector where its table has no entry.
void evaluateWith(Selector selector, int position) {
    // The fake window stores any position without a check, so the bad one is first met when the
    // calculator evaluates.
    CalculatorFixture f;
    f.view.setSelectedIndex(selector, position);
    f.calculator.CalculValeur();
}

// The series and the two flags are fixed; a row varies one of the other arguments from a valid
// request such as 4700 ohms, 3 resistors and 5 results, so its report can come from only one
// check.
CombinationRequest request(double target, int maxResistors, std::size_t count) {
    return {target, SerieE12, maxResistors, true, true, count};
}

class Precondition : public ::testing::TestWithParam<ViolationCase> {};

TEST_P(Precondition, ViolatedEndsTheProgramWithItsReport) {
    // This style starts the test program anew for the child instead of only forking it, so the
    // child does not inherit a process whose threads are in an unknown state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Passes only if the call ends the process with a failure and the error output contains the
    // report. A call that returns or throws fails the test.
    EXPECT_DEATH(GetParam().call(), std::string("precondition failed: ") + GetParam().report);
}

// An empty table has no last entry, so a search that looked for the closing 1000 without checking
// the size would read outside it.
const std::span<const int> kEmptyTable;
// The digits 120 looked up here lie between 100 and 150, so both neighbours exist and the missing
// 1000 at the end is the only thing to refuse.
const int kUnclosed[] = {100, 150, 220};

// Many rows sit one step outside a limit: 99 and 1000 around the digits 100 to 999, -1 before a
// table, a table's count as the first index after it, and 0x110000 just above the last code point
// 0x10FFFF. The band count limits differ by function: decomposeValue takes 4 or 5, colourCodeOf 3
// to 6.
INSTANTIATE_TEST_SUITE_P(
    EntryPoints, Precondition,
    ::testing::Values(
        ViolationCase{"digit_past_the_table",
                      [] { evaluateWith(Selector::ComboBoxChiffre1, kDigitCount); },
                      "a position on the selector's table"},
        ViolationCase{"multiplier_before_the_table",
                      [] { evaluateWith(Selector::ComboBoxMultipl, -1); },
                      "a position on the selector's table"},
        ViolationCase{"tolerance_past_the_table",
                      [] { evaluateWith(Selector::ComboBoxTolerance, kToleranceCount); },
                      "a position on the selector's table"},
        ViolationCase{"radio_group_past_5_bands",
                      [] {
                          CalculatorFixture f;
                          // Position 2 would mean 6 bands, as the index is the band count less 4.
                          // The fake window runs the change handler on this move, so the report
                          // can already come from here.
                          f.view.setSelectedIndex(Selector::RadioGroupNbAnneaux, 2);
                          f.calculator.RadioGroupNbAnneauxChange();
                      },
                      "a position on the selector's table"},
        ViolationCase{"band_count_6", [] { CalculatorFixture().calculator.ChooseBandCount(6); },
                      "a band count of 4 or 5"},
        ViolationCase{"value_not_a_number",
                      [] {
                          // Ordered comparisons with NaN are false, so a check such as value < 0
                          // would let it pass; it has to be refused explicitly.
                          CalculatorFixture().calculator.AppliquerValeur(
                              std::numeric_limits<double>::quiet_NaN());
                      },
                      "a number of ohms"},
        ViolationCase{"nearest_in_an_empty_table",
                      [] { CalculatorFixture().calculator.NearestStandardValue(kEmptyTable); },
                      "a series table closed by 1000"},
        ViolationCase{"nearest_entry_below_100", [] { nearestEntry(Serie::E6, 99); },
                      "normalised digits from 100 to 999"},
        ViolationCase{"nearest_entry_of_1000", [] { nearestEntry(SerieE24, 1000); },
                      "normalised digits from 100 to 999"},
        ViolationCase{"nearest_entry_in_an_unclosed_table", [] { nearestEntry(kUnclosed, 120); },
                      "a series table closed by 1000"},
        ViolationCase{"no_combination_asked_for", [] { bestCombinations(request(4700, 3, 0)); },
                      "at least one combination asked for"},
        ViolationCase{"combinations_of_4_resistors", [] { bestCombinations(request(4700, 4, 5)); },
                      "1 to 3 resistors"},
        ViolationCase{"combinations_for_0_ohms", [] { bestCombinations(request(0, 3, 5)); },
                      "a target above 0 ohms"},
        ViolationCase{"members_of_an_empty_table", [] { seriesMembers(kEmptyTable); },
                      "a series table closed by 1000"},
        ViolationCase{"decomposed_on_6_bands", [] { decomposeValue(4700, 6); },
                      "a band count of 4 or 5"},
        ViolationCase{"decomposed_beyond_its_count", [] { decomposeValue(1e300, 5); },
                      "a value below 10\\^18 ohms"},
        ViolationCase{"colour_code_of_7_bands",
                      [] { colourCodeOf(4700, 7, std::nullopt, std::nullopt); }, "3 to 6 bands"},
        ViolationCase{"colour_code_with_a_tolerance_past_the_table",
                      [] { colourCodeOf(4700, 4, kToleranceCount, std::nullopt); },
                      "a tolerance colour"},
        ViolationCase{"value_of_a_digit_past_the_table",
                      [] {
                          // Only the first digit is wrong: 10 is one past the last digit colour,
                          // 9, and the remaining bands are valid.
                          valueOf({4, {10, 0, 0}, 2, 1, std::nullopt});
                      },
                      "a digit colour"},
        ViolationCase{"value_text_of_negative_digits", [] { exactValueText(-47, 2, U','); },
                      "digits of 0 or more"},
        ViolationCase{"temperature_coefficient_past_the_table",
                      [] { temperatureCoefficientPpm(kDigitCount); },
                      "a temperature coefficient colour"},
        ViolationCase{"temperature_coefficient_text_before_the_table",
                      [] { temperatureCoefficientText(-1); }, "a temperature coefficient colour"},
        ViolationCase{"utf8_beyond_unicode", [] { utf8(0x110000); }, "a Unicode code point"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace barvohm
