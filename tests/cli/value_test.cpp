// value TEXT: the bands that the OK action sets, in text and JSON, and the refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "program_run.h"

namespace barvohm::cli::testing {
namespace {

using nlohmann::json;

// The tail that all spellings of the value share. E48 and E96 have no 4,7 K, so they give their
// nearest members, 4,64 K and 4,75 K. k47Line is built from this string at start-up, so it has to
// stay defined before it.
const std::string k47Series = "E6 4,7 K\tE12 4,7 K\tE24 4,7 K\tE48 4,64 K\tE96 4,75 K\n";
// What each way of writing 4,7 kΩ prints.
const std::string k47Line = "4 | 7 | x 100 | 5 %\t4,7 K\tžlutá, fialov,  rudá, zl\t" + k47Series;

// The test that runs these rows stands in usage_test.cpp; GoogleTest joins the two by the suite's
// name. A refusal has status 1, nothing on standard output and its message on standard error. The
// standard values follow what the bands show, not what was typed: 12300 on four bands becomes 12 x
// 1 k, 12 K, whose nearest in E96 is 12,1 K; on five bands it stays 123 x 100, 12,3 K, and gives
// 12,4 K. The "--" ends the options, so that -1 arrives as a text to be read and not as an option.
INSTANTIATE_TEST_SUITE_P(
    TypicalAndRefusedEntries, ProgramRuns,
    ::testing::Values(
        RunCase{{"--czech", "value", "4,7K"}, 0, k47Line, ""},
        // The field's keys: a point becomes the separator, small letters capitals.
        RunCase{{"--czech", "value", "4.7k"}, 0, k47Line, ""},
        RunCase{{"--czech", "value", "4k7"}, 0, k47Line, ""},
        // A blank is kept as pasted text keeps it: around the number it is read, inside it is not.
        RunCase{{"--czech", "value", " 4,7 K"}, 0, k47Line, ""},
        RunCase{{"--czech", "value", "4 7"}, 1, "", "Nesprávně zadaná hodnota !!!\n"},
        // The R notation: R as the decimal mark, with digits only around it.
        RunCase{{"--czech", "value", "4R7"},
                0,
                "4 | 7 | x 0,1 | 5 %\t4,7\tžlutá, fialov, zl, zl\tE6 4,7\tE12 4,7\tE24 4,7\tE48 "
                "4,64\tE96 4,75\n",
                ""},
        RunCase{{"--czech", "value", "R47", "--bands", "5"},
                0,
                "0 | 4 | 7 | x 0,01 | 5 %\t0,47\tčern, žlutá, fialov, stříbr, zl\tE6 0,47\tE12 "
                "0,47\tE24 0,47\tE48 0,464\tE96 0,475\n",
                ""},
        // A leading zero, which parts lists take for a part number, is the window's to read.
        RunCase{{"--czech", "value", "01R5"},
                0,
                "1 | 5 | x 0,1 | 5 %\t1,5\t hnědá, zele, zl, zl\tE6 1,5\tE12 1,5\tE24 1,5\tE48 "
                "1,47\tE96 1,5\n",
                ""},
        RunCase{{"--czech", "value", "1K2"},
                0,
                "1 | 2 | x 100 | 5 %\t1,2 K\t hnědá,  rudá,  rudá, zl\tE6 1 K\tE12 1,2 K\tE24 "
                "1,2 K\tE48 1,21 K\tE96 1,21 K\n",
                ""},
        RunCase{{"--czech", "value", "4R7K"}, 1, "", "Nesprávně zadaná hodnota !!!\n"},
        RunCase{{"--czech", "value", "4R7R"}, 1, "", "Nesprávně zadaná hodnota !!!\n"},
        RunCase{{"--czech", "value", "R"}, 1, "", "Nesprávně zadaná hodnota !!!\n"},
        RunCase{{"--czech", "value", "12300"},
                0,
                "1 | 2 | x 1 k | 5 %\t12 K\t hnědá,  rudá, oranžo, zl\tE6 10 K\tE12 12 K\tE24 12 "
                "K\tE48 12,1 K\tE96 12,1 K\n",
                ""},
        RunCase{{"--czech", "value", "12300", "--bands", "5"},
                0,
                "1 | 2 | 3 | x 100 | 5 %\t12,3 K\t hnědá,  rudá, oranžo,  rudá, zl\tE6 10 K\tE12 "
                "12 K\tE24 12 K\tE48 12,1 K\tE96 12,4 K\n",
                ""},
        RunCase{{"--czech", "value", "0,47", "--bands", "5"},
                0,
                "0 | 4 | 7 | x 0,01 | 5 %\t0,47\tčern, žlutá, fialov, stříbr, zl\tE6 0,47\tE12 "
                "0,47\tE24 0,47\tE48 0,464\tE96 0,475\n",
                ""},
        RunCase{{"--czech", "value", "2M2", "--tolerance", "1%"},
                0,
                "2 | 2 | x 100 k | 1 %\t2,2 M\t rudá,  rudá, zele,  hnědá\tE6 2,2 M\tE12 2,2 "
                "M\tE24 2,2 M\tE48 2,15 M\tE96 2,21 M\n",
                ""},
        RunCase{{"--czech", "value", "2M2", "--tolerance", "violet"},
                0,
                "2 | 2 | x 100 k | 0,1 %\t2,2 M\t rudá,  rudá, zele, fialov\tE6 2,2 M\tE12 2,2 "
                "M\tE24 2,2 M\tE48 2,15 M\tE96 2,21 M\n",
                ""},
        // The window reads "K" as 0; a value left without a digit is refused here.
        RunCase{{"--czech", "value", "K"}, 1, "", "Nesprávně zadaná hodnota !!!\n"},
        RunCase{{"--czech", "value", "99M"},
                0,
                "9 | 9 | x 1 M | 5 %\t99 M\t bílá,  bílá, modr, zl\tE6 100 M\tE12 100 M\tE24 100 "
                "M\tE48 100 M\tE96 100 M\n",
                ""},
        RunCase{{"--czech", "value", "100M"}, 1, "", " Maximum 99 MOhm \n"},
        RunCase{{"--czech", "value", "0,09"}, 1, "", "Minimum 0,1 Ohm\n"},
        RunCase{{"--czech", "value", "1K2M"}, 1, "", "Nesprávně zadaná hodnota !!!\n"},
        RunCase{{"--czech", "value", "--", "-1"}, 1, "", "Nesprávně zadaná hodnota !!!\n"},
        RunCase{{"--czech", "value", "abc"}, 1, "", "Nesprávně zadaná hodnota !!!\n"},
        RunCase{{"--czech", "value", ""}, 1, "", "no value given\n"}),
    runName);

// The separator works both ways: a typed comma is read as the point that was chosen, and every
// number written, the standard values included, carries that point.
TEST(ValueSeparator, TheGivenSeparatorReadsAndWritesTheValue) {
    const ProgramRun point = runCli({"--separator", ".", "--czech", "value", "4,7k"});
    EXPECT_EQ(point.status, 0);
    EXPECT_EQ(point.out,
              "4 | 7 | x 100 | 5 %\t4.7 K\tžlutá, fialov,  rudá, zl\tE6 4.7 K\tE12 4.7 K\tE24 4.7 "
              "K\tE48 4.64 K\tE96 4.75 K\n");
    // The options may follow the command.
    EXPECT_NE(runCli({"value", "4.7k", "--separator", ","}).out.find("\t4,7 K\t"),
              std::string::npos);
}

// Text names the colours in full English words, as parts lists do; --czech gives the window's
// colour description instead.
struct ColourNamesCase {
    std::vector<std::string> arguments;
    // Standard input for the commands that are given "-"; empty for those that take their values
    // as arguments.
    std::string input;
    std::string colours;  // the tab-separated field that holds them
};

// GoogleTest finds this overload by the argument's type and shows the command line in a failure
// instead of the struct's bytes.
void PrintTo(const ColourNamesCase& c, std::ostream* out) {
    *out << rowName(c.arguments);
}

class ColourNames : public ::testing::TestWithParam<ColourNamesCase> {};

TEST_P(ColourNames, AreEnglishInTextUnlessCzechIsAsked) {
    std::vector<std::string> arguments = {"--separator", ","};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProgramRun run = runCli(arguments, GetParam().input);
    EXPECT_EQ(run.status, 0) << run.err;
    // The tabs on both sides make the match cover the whole field: "yellow violet" alone would not
    // be found in a line that holds "yellow violet red gold". They also mean that the colours may
    // be neither the first nor the last field of a line.
    EXPECT_NE(run.out.find('\t' + GetParam().colours + '\t'), std::string::npos) << run.out;
}

// The smallest useful parts list, a header and one part. Its 10k reads as 1, 0 and x 1 k, with
// gold as the tolerance, which gives brown black orange gold.
const std::string kPartsList = "Reference,Value\nR1,10k\n";

// Some Czech names begin with a blank of their own, as " rudá" and " hnědá" do. Joined with a
// comma and a blank they show two blanks, and a name at the start of the field keeps its one, so
// the blanks in these strings must not be tidied. The rows cover single values, given bands and a
// parts list, each with and without --czech.
INSTANTIATE_TEST_SUITE_P(
    TextOutput, ColourNames,
    ::testing::Values(
        ColourNamesCase{{"value", "4,7K"}, "", "yellow violet red gold"},
        ColourNamesCase{{"--czech", "value", "4,7K"}, "", "žlutá, fialov,  rudá, zl"},
        ColourNamesCase{{"value", "0,47", "--bands", "5"}, "", "black yellow violet silver gold"},
        ColourNamesCase{{"bands", "yellow", "violet", "brown"}, "", "yellow violet brown"},
        ColourNamesCase{
            {"--czech", "bands", "yellow", "violet", "brown"}, "", "žlutá, fialov,  hnědá"},
        ColourNamesCase{{"bands", "brown", "black", "black", "red", "brown", "grey"},
                        "",
                        "brown black black red brown grey"},
        ColourNamesCase{{"bom", "-"}, kPartsList, "brown black orange gold"},
        ColourNamesCase{{"--czech", "bom", "-"}, kPartsList, " hnědá, čern, oranžo, zl"}),
    [](const auto& row) { return rowName(row.param.arguments); });

struct JsonCase {
    std::vector<std::string> arguments;
    // 0 for a record with a value, 1 for a record with an error.
    int status;
    // The whole expected record, so a key that is added to the output or dropped from it fails the
    // case as well.
    json record;
};

void PrintTo(const JsonCase& c, std::ostream* out) {
    *out << rowName(c.arguments);
}

class ValueJson : public ::testing::TestWithParam<JsonCase> {};

// Under --json a refusal is part of the output: the record on standard output holds the error, and
// standard error stays empty for good and bad input alike.
TEST_P(ValueJson, WritesOneRecordWithTheNumbersAndTheTexts) {
    const JsonCase& c = GetParam();
    std::vector<std::string> arguments = {"--json", "--separator", ",", "--czech"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProgramRun run = runCli(arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, "");
    // Checked before parsing and as an assertion, since json::parse throws on a second record
    // behind the first. One newline means one record on one line.
    ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    // The comparison is of parsed values: the order of an object's keys does not matter, the order
    // within an array does, and 4700 equals 4700.0.
    EXPECT_EQ(json::parse(run.out), c.record);
}

// A braced list becomes a JSON object when each of its elements is a pair that begins with a
// string; otherwise it becomes an array. That is why the same braces give objects here and arrays
// for the positions and colours below.
const json k47Standard = {{"E6", {{"ohms", 4700}, {"text", "4,7 K"}}},
                          {"E12", {{"ohms", 4700}, {"text", "4,7 K"}}},
                          {"E24", {{"ohms", 4700}, {"text", "4,7 K"}}},
                          {"E48", {{"ohms", 4640}, {"text", "4,64 K"}}},
                          {"E96", {{"ohms", 4750}, {"text", "4,75 K"}}}};

// Positions are indices into the band tables, not the printed numbers. For 4,7 K they are 4, 7, 4,
// 1: the digits 4 and 7, then multiplier 4, counted from x 0,01 at 0 and so x 100, then tolerance
// 1, which is 5 %. For 0,47 on five bands the multiplier is 0, x 0,01, behind the digits 0 4 7. An
// error record keeps the input and has a code and a message in place of the value; the empty text
// has its own code, apart from "invalid".
INSTANTIATE_TEST_SUITE_P(
    TypicalAndRefusedEntries, ValueJson,
    ::testing::Values(
        JsonCase{{"value", "4,7K"},
                 0,
                 {{"input", "4,7K"},
                  {"positions", {4, 7, 4, 1}},
                  {"colours", {"yellow", "violet", "red", "gold"}},
                  {"colours_cs", {"žlutá", "fialov", " rudá", "zl"}},
                  {"value", {{"ohms", 4700}, {"text", "4,7 K"}}},
                  {"tolerance", "5 %"},
                  {"standard_values", k47Standard}}},
        // The number is the decimal value that the text shows, not its extended-precision product.
        JsonCase{{"value", "0,47", "--bands", "5"},
                 0,
                 {{"input", "0,47"},
                  {"positions", {0, 4, 7, 0, 1}},
                  {"colours", {"black", "yellow", "violet", "silver", "gold"}},
                  {"colours_cs", {"čern", "žlutá", "fialov", "stříbr", "zl"}},
                  {"value", {{"ohms", 0.47}, {"text", "0,47"}}},
                  {"tolerance", "5 %"},
                  {"standard_values",
                   {{"E6", {{"ohms", 0.47}, {"text", "0,47"}}},
                    {"E12", {{"ohms", 0.47}, {"text", "0,47"}}},
                    {"E24", {{"ohms", 0.47}, {"text", "0,47"}}},
                    {"E48", {{"ohms", 0.464}, {"text", "0,464"}}},
                    {"E96", {{"ohms", 0.475}, {"text", "0,475"}}}}}}},
        JsonCase{{"value", "100M"},
                 1,
                 {{"input", "100M"},
                  {"error", {{"code", "above_maximum"}, {"message", " Maximum 99 MOhm "}}}}},
        JsonCase{{"value", "0,0005"},
                 1,
                 {{"input", "0,0005"},
                  {"error", {{"code", "below_minimum"}, {"message", "Minimum 0,1 Ohm"}}}}},
        JsonCase{{"value", "1,2,3"},
                 1,
                 {{"input", "1,2,3"},
                  {"error", {{"code", "invalid"}, {"message", "Nesprávně zadaná hodnota !!!"}}}}},
        JsonCase{{"value", ""},
                 1,
                 {{"input", ""}, {"error", {{"code", "empty"}, {"message", "no value given"}}}}}),
    [](const auto& row) { return rowName(row.param.arguments); });

// A text without a digit names no value: the window's field reads "K" as 0, the command line
// refuses it in every command that reads a value, as it refuses the empty text.
class DigitlessTexts
    : public ::testing::TestWithParam<std::tuple<std::vector<std::string>, std::string>> {};

// The text goes in on standard input, with "-" as the command's last argument. Given as an
// argument, the text "-" would itself ask for standard input, and others could be taken for
// something else than a value.
TEST_P(DigitlessTexts, AreRefusedAsInvalid) {
    const auto& [command, text] = GetParam();
    std::vector<std::string> arguments = {"--json", "--separator", ","};
    arguments.insert(arguments.end(), command.begin(), command.end());
    arguments.push_back("-");
    const ProgramRun run = runCli(arguments, text + "\n");
    EXPECT_EQ(run.status, 1);
    const std::vector<json> records = jsonRecords(run.out);
    // An assertion, because the lines below index the first record.
    ASSERT_EQ(records.size(), 1u) << run.out;
    // The record repeats the text as it was given, sign and letter case included.
    EXPECT_EQ(records[0]["input"], text);
    EXPECT_EQ(records[0]["error"]["code"], "invalid") << records[0];
}

// Four commands with nine texts each make 36 tests. The 5 in ",E5" does not count as a digit of
// the number, so that text is refused like the others.
INSTANTIATE_TEST_SUITE_P(
    CommandsAndTexts, DigitlessTexts,
    ::testing::Combine(::testing::Values(std::vector<std::string>{"value"},
                                         std::vector<std::string>{"value", "--smd"},
                                         std::vector<std::string>{"nearest"},
                                         std::vector<std::string>{"combine"}),
                       ::testing::Values("K", "k", "M", ",", ".", "+K", ",E5", "R", "-")),
    [](const auto& row) {
        // The texts hold characters that a test name may not have, so the name carries the text's
        // index instead. The texts vary fastest, so index 20 is command 20 / 9 = 2, nearest, with
        // text 20 % 9 = 2, "M". The 9 has to match the number of texts: with ten of them, indices
        // 0 and 9 would both end in 0 and give one command two tests of the same name.
        return rowName(std::get<0>(row.param)) + "_" +
               std::to_string(static_cast<int>(row.index % 9));
    });

}  // namespace
}  // namespace barvohm::cli::testing
