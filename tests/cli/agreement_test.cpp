// The command line and the core agree on every band state: both counts, all digits,
// multipliers and tolerances give the window's value text, description and standard values.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "band_states.h"
#include "cli/colour_words.h"
#include "program_run.h"

namespace barvohm::cli::testing {
namespace {

using barvohm::testing::CalculatorFixture;
using barvohm::testing::forEachBandState;
using barvohm::testing::setState;
using nlohmann::json;

using barvohm::testing::BandState;

// The digits come first, then multiplier and tolerance, at both band counts. A 4-band state leaves
// out d3, which has no band there. The record's "positions" must match this order element by
// element.
std::vector<int> positionsOf(const BandState& state) {
    if (state.bandCount == 4) return {state.d1, state.d2, state.multiplier, state.tolerance};
    return {state.d1, state.d2, state.d3, state.multiplier, state.tolerance};
}

// The bands as English colour names, first band first.
std::string colourLine(const BandState& state) {
    const std::vector<int> positions = positionsOf(state);
    std::string line;
    for (std::size_t band = 0; band < positions.size(); ++band) {
        using Names = std::span<const std::string_view>;
        // Roles are counted from the end, because the multiplier and tolerance sit last at either
        // count: with 4 bands they are indices 2 and 3, with 5 bands 3 and 4. The bands before
        // them are digits.
        const Names names = band + 2 == positions.size()   ? Names(NomMultipl)
                            : band + 1 == positions.size() ? Names(NomToler)
                                                           : Names(NomChiffre);
        if (!line.empty()) line += ' ';
        line += englishName(names[static_cast<std::size_t>(positions[band])]);
    }
    return line;
}

// digits x 10^(multiplier - 2) to the nearest double, from integers only.
double exactOhms(const BandState& state) {
    // Digits 4 and 7 at multiplier position 4 give 47 x 10^2 = 4700; position 0 gives 47 / 100 =
    // 0.47.
    std::int64_t digits = 10 * state.d1 + state.d2;
    if (state.bandCount == 5) digits = 10 * digits + state.d3;
    const int exponent = state.multiplier - 2;
    // The power stays a whole number, which a double holds exactly, so a negative exponent rounds
    // once, in the division. Multiplying by 0.01 instead would add that factor's own rounding
    // error.
    double power = 1;
    for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
    return exponent >= 0 ? static_cast<double>(digits) * power
                         : static_cast<double>(digits) / power;
}

// One batch run serves the whole suite. states_ and records_ are parallel: record i answers input
// line i, so both must keep the order in which the states were visited.
class EveryBandState : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        forEachBandState([](const BandState& state) { states_.push_back(state); });
        std::string input;
        for (const BandState& state : states_) input += colourLine(state) + '\n';
        const ProgramRun run = runCli({"--json", "--separator", ",", "bands", "-"}, input);
        // A failure here returns from this function only and leaves records_ empty; the size check
        // in the test then stops it before it indexes a record.
        ASSERT_EQ(run.status, 0) << run.err;
        records_ = jsonRecords(run.out);
    }

    // The core's captions for the state, through the core tests' window double.
    static CalculatorFixture& core(const BandState& state) {
        // The fixture is shared by all calls, so the reference shows the last state set. Read its
        // texts before calling again.
        static CalculatorFixture fixture;
        setState(fixture, state);
        return fixture;
    }

    static inline std::vector<BandState> states_;
    static inline std::vector<json> records_;
};

TEST_F(EveryBandState, GivesTheCoresTextsAndNumbers) {
    ASSERT_EQ(records_.size(), states_.size());
    // (100 digit pairs + 1000 triples) x 70 multiplier and tolerance pairs. Without this count, an
    // empty enumeration would pass the loop below unnoticed.
    ASSERT_EQ(states_.size(), 77'000u);
    const std::pair<const char*, Caption> series[] = {{"E6", Caption::LabelValE6},
                                                      {"E12", Caption::LabelValE12},
                                                      {"E24", Caption::LabelValE24},
                                                      {"E48", Caption::LabelValE48},
                                                      {"E96", Caption::LabelValE96}};
    int failures = 0;
    // Ten failures are enough to show a pattern; a systematic difference would otherwise print
    // thousands of records.
    for (std::size_t i = 0; i < states_.size() && failures < 10; ++i) {
        const BandState& state = states_[i];
        const json& record = records_[i];
        const CalculatorFixture& f = core(state);
        const std::string where = colourLine(state) + ": ";

        // The record lists the names separately, while the caption holds them in one text, joined
        // by ", ".
        std::string description;
        for (const json& name : record["colours_cs"]) {
            description += (description.empty() ? "" : ", ") + name.get<std::string>();
        }
        // The ohms are compared without a tolerance, so the record's number must parse back to the
        // very double that exactOhms gives.
        const bool agrees =
            record["positions"] == json(positionsOf(state)) &&
            record["value"]["text"] == f.text(Caption::LabelValeur) &&
            record["value"]["ohms"] == exactOhms(state) &&
            record["tolerance"] == f.text(Caption::LabelTolerance) &&
            description == f.text(Caption::LabelCouleurs) &&
            std::all_of(std::begin(series), std::end(series), [&](const auto& s) {
                return record["standard_values"][s.first]["text"] == f.text(s.second);
            });
        if (!agrees) {
            ++failures;
            ADD_FAILURE() << where << record.dump() << "\n against the core's "
                          << f.text(Caption::LabelValeur) << " / "
                          << f.text(Caption::LabelCouleurs);
        }
    }
}

}  // namespace
}  // namespace barvohm::cli::testing
