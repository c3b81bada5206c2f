// The command line and the core agree on every band state: both counts, all digits,
// multipliers and tolerances give the window's value text, description and standard values.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "colour_words.h"
#include "fake_view.h"
#include "program_run.h"

namespace barvohm::cli::testing {
namespace {

using barvohm::testing::CalculatorFixture;
using nlohmann::json;

struct BandState {
    int bandCount;
    std::vector<int> digits;
    int multiplier;
    int tolerance;
};

std::vector<BandState> everyBandState() {
    std::vector<BandState> states;
    for (int bandCount : {4, 5}) {
        const int digitCount = bandCount - 2;
        int digitsEnd = 1;
        for (int i = 0; i < digitCount; ++i) digitsEnd *= kDigitCount;
        for (int number = 0; number < digitsEnd; ++number) {
            std::vector<int> digits;
            for (int rest = number, i = 0; i < digitCount; ++i, rest /= kDigitCount) {
                digits.insert(digits.begin(), rest % kDigitCount);
            }
            for (int m = 0; m < kMultiplierCount; ++m) {
                for (int t = 0; t < kToleranceCount; ++t) {
                    states.push_back({bandCount, digits, m, t});
                }
            }
        }
    }
    return states;
}

// The bands as English colour names, first band first.
std::string colourLine(const BandState& state) {
    std::string line;
    const auto add = [&](std::string_view czech) {
        if (!line.empty()) line += ' ';
        line += englishName(czech);
    };
    for (int digit : state.digits) add(NomChiffre[digit]);
    add(NomMultipl[state.multiplier]);
    add(NomToler[state.tolerance]);
    return line;
}

// digits x 10^(multiplier - 2) to the nearest double, from integers only.
double exactOhms(const BandState& state) {
    std::int64_t digits = 0;
    for (int digit : state.digits) digits = 10 * digits + digit;
    const int exponent = state.multiplier - 2;
    double power = 1;
    for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
    return exponent >= 0 ? static_cast<double>(digits) * power
                         : static_cast<double>(digits) / power;
}

class EveryBandState : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        states_ = everyBandState();
        std::string input;
        for (const BandState& state : states_) input += colourLine(state) + '\n';
        const ProgramRun run = runCli({"--json", "--separator", ",", "bands", "-"}, input);
        ASSERT_EQ(run.status, 0) << run.err;
        std::istringstream out(run.out);
        for (std::string line; std::getline(out, line);) records_.push_back(json::parse(line));
    }

    // The core's captions for the state, through the core tests' window double.
    static CalculatorFixture& core(const BandState& state) {
        static CalculatorFixture fixture;
        fixture.setBands(state.bandCount, state.digits, state.multiplier, state.tolerance);
        return fixture;
    }

    static inline std::vector<BandState> states_;
    static inline std::vector<json> records_;
};

TEST_F(EveryBandState, GivesTheCoresTextsAndNumbers) {
    ASSERT_EQ(records_.size(), states_.size());
    ASSERT_EQ(states_.size(), 77'000u);
    const std::pair<const char*, Caption> series[] = {{"E6", Caption::LabelValE6},
                                                      {"E12", Caption::LabelValE12},
                                                      {"E24", Caption::LabelValE24},
                                                      {"E48", Caption::LabelValE48},
                                                      {"E96", Caption::LabelValE96}};
    int failures = 0;
    for (std::size_t i = 0; i < states_.size() && failures < 10; ++i) {
        const BandState& state = states_[i];
        const json& record = records_[i];
        const CalculatorFixture& f = core(state);
        const std::string where = colourLine(state) + ": ";

        std::vector<int> positions = state.digits;
        positions.push_back(state.multiplier);
        positions.push_back(state.tolerance);
        std::string description;
        for (const json& name : record["colours_cs"]) {
            description += (description.empty() ? "" : ", ") + name.get<std::string>();
        }
        const bool agrees =
            record["positions"] == json(positions) &&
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
