// smd CODE and value --smd: the records of codes and of the codes of a value, in text and JSON,
// and the refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "program_run.h"

namespace barvohm::cli::testing {
namespace {

using nlohmann::json;

using SmdCase = RunCase;

// Checks SMD codes in both directions: the smd command reads a code to its value and kind, and
// value --smd writes the codes for a value, or the reason a kind has none. The text cases are rows
// for the shared ProgramRuns suite, each with its arguments, status, output and error text; a
// refused input gives status 1 and writes only to standard error. The JSON tests call runCli
// themselves and compare parsed records, and the last test covers command lines that end with
// status 2.
INSTANTIATE_TEST_SUITE_P(
    SmdCodes, ProgramRuns,
    ::testing::Values(
        SmdCase{{"smd", "472"}, 0, "4,7 K\t3-digit\n", ""},
        SmdCase{{"smd", "4R7"}, 0, "4,7\t3-digit\n", ""},
        SmdCase{{"smd", "R47"}, 0, "0,47\t3-digit\n", ""},
        SmdCase{{"smd", "4702"}, 0, "47 K\t4-digit\n", ""},
        SmdCase{{"smd", "0R10"}, 0, "0,1\t4-digit\n", ""},
        SmdCase{{"smd", "9996"}, 0, "999 M\t4-digit\n", ""},
        SmdCase{{"smd", "68B"}, 0, "4,99 K\tEIA-96\n", ""},
        SmdCase{{"smd", "01Z"}, 0, "0,1\tEIA-96\n", ""},
        SmdCase{{"smd", "4R7R"}, 1, "", "\"4R7R\" is no code: R marks the decimal point once\n"},
        SmdCase{{"smd", "97A"},
                1,
                "",
                "\"97A\" is no EIA-96 code: its number 97 is not one of 01 to 96\n"},
        SmdCase{{"smd", "47"}, 1, "", "\"47\" is no code: a code has 3 or 4 characters, not 2\n"},
        // The value as typed, not as the bands round it, and not bound by the window's limits.
        SmdCase{{"value", "4,75K", "--smd"},
                0,
                "4,75 K\t3-digit none: a 3-digit code carries two significant digits; the value "
                "has 3\t4-digit 4751\tEIA-96 66B\n",
                ""},
        SmdCase{{"value", "4K7", "--smd"},
                0,
                "4,7 K\t3-digit 472\t4-digit 4701\tEIA-96 none: not an E96 value\n",
                ""},
        SmdCase{{"value", "0R01", "--smd"},
                0,
                "0,01\t3-digit R01\t4-digit 0R01\tEIA-96 none: outside the EIA-96 multipliers, Z "
                "(x 0,001) to F (x 100 000)\n",
                ""},
        SmdCase{{"value", "999M", "--smd"},
                0,
                "999 M\t3-digit none: a 3-digit code carries two significant digits; the value "
                "has 3\t4-digit 9996\tEIA-96 none: not an E96 value\n",
                ""},
        SmdCase{{"value", "0", "--smd"},
                0,
                "0\t3-digit 000\t4-digit 0000\tEIA-96 none: EIA-96 has no zero-ohm code\n",
                ""},
        SmdCase{{"value", "abc", "--smd"}, 1, "", "Nesprávně zadaná hodnota !!!\n"},
        SmdCase{{"value", "", "--smd"}, 1, "", "no value given\n"}),
    [](const auto& row) { return rowName(row.param.arguments); });

TEST(SmdJson, ACodeGivesItsKindAndValue) {
    const ProgramRun run = runCli({"--json", "--separator", ",", "smd", "4r7"});
    EXPECT_EQ(run.status, 0);
    // The whole object is compared, so a missing or additional key fails. The input keeps its
    // lower-case r as typed.
    EXPECT_EQ(json::parse(run.out), json({{"input", "4r7"},
                                          {"smd_kind", "three_digit"},
                                          {"value", {{"ohms", 4.7}, {"text", "4,7"}}}}));
}

TEST(SmdJson, AValueGivesEachKindsCodeOrWhyNone) {
    const ProgramRun run = runCli({"--json", "value", "47.5", "--smd"});
    EXPECT_EQ(run.status, 0);
    // The doubled braces matter: {{"code", "47R5"}} builds an object with one key, while a single
    // pair of braces would build an array of two strings. The expected 66X is the E96 number 475
    // times 0,1, the same number that gives 4,75 K as 66B.
    EXPECT_EQ(
        json::parse(run.out),
        json({{"input", "47.5"},
              {"value", {{"ohms", 47.5}, {"text", "47.5"}}},
              {"smd_codes",
               {{"three_digit",
                 {{"none", "a 3-digit code carries two significant digits; the value has 3"}}},
                {"four_digit", {{"code", "47R5"}}},
                {"eia96", {{"code", "66X"}}}}}}));
}

// A batch mixes the shapes of records: codes of each kind, refusals, and again the first kind.
TEST(SmdJson, ABatchGivesEveryLineItsOwnRecord) {
    // The second line has only two characters and is refused, yet the lines after it still get
    // their records. That one refusal sets the status of the whole run to 1.
    const ProgramRun run = runCli({"--json", "smd", "-"}, "472\n47\n01A\n4702\n473\n");
    EXPECT_EQ(run.status, 1);
    const std::vector<json> records = jsonRecords(run.out);
    ASSERT_EQ(records.size(), 5u);
    // The last digit of the code is a power of ten: 472 is 47 * 100 = 4700, and 473 below is 47 *
    // 1000 = 47000.
    EXPECT_EQ(records[0]["value"]["ohms"], 4700);
    EXPECT_EQ(records[1]["error"]["code"], "invalid_code");
    EXPECT_EQ(records[2]["smd_kind"], "eia96");
    EXPECT_EQ(records[2]["value"]["ohms"], 100);
    EXPECT_EQ(records[3]["smd_kind"], "four_digit");
    EXPECT_EQ(records[4]["value"]["ohms"], 47000);
    // The last record must carry its own line's input after records of other shapes came between.
    EXPECT_EQ(records[4]["input"], "473");
}

// The options --bands and --tolerance cannot be joined with --smd, and smd needs a code. These are
// errors of usage, so the status is 2 and not the 1 of a refused code.
TEST(SmdUsage, TheCodesOfAValueSetNoBands) {
    EXPECT_EQ(runCli({"value", "4K7", "--smd", "--bands", "5"}).status, 2);
    EXPECT_EQ(runCli({"value", "4K7", "--smd", "--tolerance", "1%"}).status, 2);
    EXPECT_EQ(runCli({"smd"}).status, 2);
}

}  // namespace
}  // namespace barvohm::cli::testing
