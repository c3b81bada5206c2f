// combine TARGET: the options that choose the series, the count and the circuits, and the records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/exact_values.h"
#include "program_run.h"

namespace barvohm::cli::testing {
namespace {

using nlohmann::json;

// Runs the combine command in this process and checks what it prints, its JSON records and its
// exit status. The text tests compare whole output lines, while the JSON tests parse the records
// and check shape, order and error fields. The parameterized suites append each row's arguments to
// a fixed command prefix, so a row holds only what varies, and its test name is built from those
// arguments. The last suite calls significantDigits directly instead of going through the program.
TEST(CombineText, PrintsTheTargetTheSeriesAndTheBestCombinations) {
    const ProgramRun run = runCli({"--separator", ",", "combine", "1K"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "1 K\tE24\t1 K = 1 K (0 %)\t180 + 820 = 1 K (0 %)\t1,1 K || 11 K = 1 K (0 %)\t1,5 K "
              "|| 3 K = 1 K (0 %)\t2 K || 2 K = 1 K (0 %)\n");
}

TEST(CombineText, WritesMixedCircuitsAndSignedErrors) {
    const ProgramRun run = runCli({"--separator", ",", "combine", "777", "--series", "e6"});
    EXPECT_EQ(run.status, 0);
    // The order follows the size of the error, not its sign: -0,00885 % stands between +0,00757 %
    // and +0,0314 %. The first row is 680 + 100 * 3300 / 3400 = 777,0588, which is 0,0588 above
    // 777 and so +0,00757 %. The lower-case e6 is accepted and printed as E6.
    EXPECT_EQ(run.out,
              "777\tE6\t680 + (100 || 3,3 K) = 777,059 (+0,00757 %)\t100 + (680 || 150 K) = "
              "776,931 (-0,00885 %)\t(100 + 680) || 220 K = 777,244 (+0,0314 %)\t10 + (1 K || "
              "3,3 K) = 777,442 (+0,0569 %)\t(15 + 1 K) || 3,3 K = 776,246 (-0,0971 %)\n");
}

struct OptionCase {
    std::vector<std::string> options;
    // Circuit names as the JSON spells them. A row passes if each combination has one of these
    // names; it does not require that every listed name turns up.
    std::vector<std::string> circuits;  // allowed
    std::size_t mostResistors;
    std::string series;
};

void PrintTo(const OptionCase& c, std::ostream* out) {
    *out << rowName(c.options);
}

class CombineOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CombineOptions, LimitTheCombinations) {
    // With no --separator here, the value's text below has a decimal point: 12.345 K.
    std::vector<std::string> arguments = {"--json", "combine", "12345"};
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    const ProgramRun run = runCli(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const json record = json::parse(run.out);
    EXPECT_EQ(record["series"], GetParam().series);
    EXPECT_EQ(record["value"], json({{"ohms", 12345}, {"text", "12.345 K"}}));
    // Five combinations are expected even from the narrowest row, single resistors of E3.
    ASSERT_EQ(record["combinations"].size(), 5u);
    // Zero is the least an absolute error can be, so the first combination always passes the order
    // check.
    double previous = 0;
    for (const json& combination : record["combinations"]) {
        const auto& allowed = GetParam().circuits;
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), combination["circuit"]), allowed.end())
            << combination.dump();
        EXPECT_LE(combination["resistors"].size(), GetParam().mostResistors);
        // The sign is dropped only for the order; the signed error is checked against the ohms
        // below.
        const double error = std::fabs(combination["relative_error"].get<double>());
        EXPECT_GE(error, previous);
        previous = error;
        const double ohms = combination["value"]["ohms"];
        // The error is a fraction of the target, not a percentage, and is positive when the
        // combination lies above 12345.
        EXPECT_NEAR(combination["relative_error"].get<double>(), (ohms - 12345) / 12345, 1e-15);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, CombineOptions,
    ::testing::Values(
        OptionCase{
            {}, {"single", "series", "parallel", "series_parallel", "parallel_series"}, 3, "E24"},
        OptionCase{{"--series-only"}, {"single", "series"}, 3, "E24"},
        OptionCase{{"--parallel-only", "--series", "E96"}, {"single", "parallel"}, 3, "E96"},
        OptionCase{{"--max", "2", "--series", "E192"}, {"single", "series", "parallel"}, 2, "E192"},
        OptionCase{{"--max", "1", "--series", "E3"}, {"single"}, 1, "E3"}),
    [](const auto& row) {
        // rowName gives an empty string for no options, and GoogleTest refuses an empty test name.
        return row.param.options.empty() ? "defaults" : rowName(row.param.options);
    });

TEST(CombineRefusals, HaveTheirCodesAndTheRunGoesOn) {
    // The blank third line counts as a target too, so four lines give four records. One refused
    // line is enough for status 1, although the last line is read and answered.
    const ProgramRun run = runCli({"--json", "combine", "-"}, "0\nabc\n\n4K7\n");
    EXPECT_EQ(run.status, 1);
    const std::vector<json> records = jsonRecords(run.out);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0]["error"]["code"], "not_positive");
    EXPECT_EQ(records[1]["error"]["code"], "invalid");
    EXPECT_EQ(records[2]["error"]["code"], "empty");
    // 4K7 is itself a member of E24, the default series, so one resistor meets it exactly and
    // comes first.
    EXPECT_EQ(records[3]["combinations"][0]["circuit"], "single");
    EXPECT_EQ(records[3]["combinations"][0]["relative_error"], 0);
}

// A target beyond what the circuits reach is refused with that range: the nearest combination
// would be the range's end whatever the target. The comparison holds for targets that a double
// cannot hold.
struct ReachCase {
    std::vector<std::string> arguments;  // after combine
    std::string code;                    // "" when read
    std::string message;
};

void PrintTo(const ReachCase& c, std::ostream* out) {
    *out << rowName(c.arguments);
}

class CombineReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(CombineReach, RefusesTargetsBeyondItWithTheRange) {
    // The comma separator applies to the targets as typed, such as 0,0333, and to the limits
    // written in the messages.
    std::vector<std::string> arguments = {"--json", "--separator", ",", "combine"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProgramRun run = runCli(arguments);
    const std::vector<json> records = jsonRecords(run.out);
    ASSERT_EQ(records.size(), 1u) << run.out;
    // An empty code marks a target within reach. Such a row must return before the checks on the
    // error object, which its record is not expected to have.
    if (GetParam().code.empty()) {
        EXPECT_EQ(run.status, 0);
        ASSERT_FALSE(records[0]["combinations"].empty());
        for (const json& row : records[0]["combinations"]) {
            // JSON has no infinity or NaN, so an error that came out as null instead of a number
            // fails here.
            EXPECT_TRUE(row["relative_error"].is_number()) << row;
        }
        return;
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(records[0]["error"]["code"], GetParam().code);
    EXPECT_EQ(records[0]["error"]["message"], GetParam().message);
}

// Both ends come from three equal resistors: 0,1 / 3 = 0,0333333 in parallel and 3 * 91 M = 273 M
// in series.
const std::string kE24Reach =
    "the target lies beyond what up to 3 resistors of E24 reach: "
    "0,0333333 to 273 M";

// The rows close in on both ends: 0,0333 is refused and 0,03334 read, 273M is read and 273,001M
// refused, so the upper end itself is within reach. 1e-400 would become zero in a double. With
// --series-only the lower end is a single 0,1. With --parallel-only the upper end is a single 68
// M, because a parallel circuit is always below its smallest resistor.
INSTANTIATE_TEST_SUITE_P(
    Targets, CombineReach,
    ::testing::Values(ReachCase{{"1e-400"}, "below_minimum", kE24Reach},
                      ReachCase{{"1e-308"}, "below_minimum", kE24Reach},
                      ReachCase{{"0,0333"}, "below_minimum", kE24Reach},
                      ReachCase{{"0,03334"}, "", ""}, ReachCase{{"273M"}, "", ""},
                      ReachCase{{"273,001M"}, "above_maximum", kE24Reach},
                      ReachCase{{"1e20"}, "above_maximum", kE24Reach},
                      ReachCase{{"1e308"}, "above_maximum", kE24Reach},
                      ReachCase{{"0,05", "--series-only"},
                                "below_minimum",
                                "the target lies beyond what up to 3 resistors of E24 reach: "
                                "0,1 to 273 M"},
                      ReachCase{{"100M", "--max", "2", "--parallel-only", "--series", "E6"},
                                "above_maximum",
                                "the target lies beyond what up to 2 resistors of E6 reach: "
                                "0,05 to 68 M"}),
    [](const auto& row) { return rowName(row.param.arguments); });

class CombineUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

// Status 2 stands for a command line that cannot be run, apart from status 1 for a target that is
// refused.
TEST_P(CombineUsage, ExitsWithStatus2) {
    EXPECT_EQ(runCli(GetParam()).status, 2);
}

// --max takes 1 to 3, so 0 and 4 lie just outside it. The last row joins two options that exclude
// each other.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CombineUsage,
    ::testing::Values(std::vector<std::string>{"combine"},
                      std::vector<std::string>{"combine", "1K", "--max", "4"},
                      std::vector<std::string>{"combine", "1K", "--max", "0"},
                      std::vector<std::string>{"combine", "1K", "--series", "E5"},
                      std::vector<std::string>{"combine", "1K", "--series-only",
                                               "--parallel-only"}),
    [](const auto& row) { return rowName(row.param); });

// The values and errors that combinations print, rounded half up to their significant digits.
struct RoundingCase {
    const char* name;
    // Digits and a power of ten: {12345, -2} is 123,45 and {47, 2} is 4700.
    DecimalOhms value;
    int count;
    DecimalOhms rounded;
};

void PrintTo(const RoundingCase& c, std::ostream* out) {
    *out << c.name;
}

class SignificantDigits : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(SignificantDigits, RoundHalfUp) {
    EXPECT_EQ(significantDigits(GetParam().value, GetParam().count), GetParam().rounded);
}

// In 77705 kept to three digits, the first dropped digit is 0, so the 5 after it does not round
// up. 99950 becomes 999 and a dropped 5, which carries to 1000 hundreds; the result is expected
// without trailing zeros, as {1, 5}.
INSTANTIATE_TEST_SUITE_P(
    Values, SignificantDigits,
    ::testing::Values(RoundingCase{"fewer_kept", {47, 2}, 3, {47, 2}},
                      RoundingCase{"below_half_down", {12344, -2}, 4, {1234, -1}},
                      RoundingCase{"half_up", {12345, -2}, 4, {1235, -1}},
                      RoundingCase{"above_half_up", {12346, -2}, 4, {1235, -1}},
                      RoundingCase{"only_the_first_dropped_digit_decides", {77705, 0}, 3, {777, 2}},
                      RoundingCase{"carried_into_a_new_digit", {99950, 0}, 3, {1, 5}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace barvohm::cli::testing
