// The command line itself: help, version, the usage errors that exit with status 2 and the
// unforeseen faults that exit with status 4.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <streambuf>

#include "program_run.h"
#include "version.h"

namespace barvohm::cli::testing {
namespace {

// Each row's arguments follow a fixed --separator with a comma, so its expected text can be
// written with decimal commas. Both streams and the status are compared whole: a row must spell
// out every tab, blank and closing newline.
TEST_P(ProgramRuns, GiveTheirStatusAndOutputs) {
    const RunCase& c = GetParam();
    std::vector<std::string> arguments = {"--separator", ","};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProgramRun run = runCli(arguments, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

class UsageErrors : public ::testing::TestWithParam<std::vector<std::string>> {};

// Nothing is put before the row's arguments here, so a row can get --separator itself wrong. Only
// the presence of a message is checked, which leaves its wording to the single tests below.
TEST_P(UsageErrors, ExitWithStatus2AndAMessageOnStandardError) {
    const ProgramRun run = runCli(GetParam());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageErrors,
    ::testing::Values(std::vector<std::string>{"--json"}, std::vector<std::string>{"colour"},
                      std::vector<std::string>{"value"},
                      std::vector<std::string>{"value", "1", "2"},
                      std::vector<std::string>{"value", "1", "--bands", "6"},
                      std::vector<std::string>{"value", "1", "--tolerance", "7%"},
                      std::vector<std::string>{"value", "1", "--tolerance", "black"},
                      // A digit is no colour here: 6 is not blue's 0,25 %.
                      std::vector<std::string>{"value", "1", "--tolerance", "6"},
                      std::vector<std::string>{"--separator", ";", "value", "1"},
                      std::vector<std::string>{"nearest", "1", "--series", "E5"},
                      std::vector<std::string>{"bands"}),
    [](const auto& row) { return row.param.empty() ? "none" : rowName(row.param); });

TEST(Usage, HelpListsTheCommandsOnStandardOutput) {
    const ProgramRun run = runCli({"--help"});
    EXPECT_EQ(run.status, 0);
    // Fragments are looked for, not the whole text, so the help can be reworded as long as these
    // words stay in it.
    for (const char* command : {"value", "bands", "nearest", "--json", "--separator"}) {
        EXPECT_NE(run.out.find(command), std::string::npos) << command;
    }
    EXPECT_EQ(run.err, "");
    EXPECT_NE(runCli({"bands", "--help"}).out.find("--bands"), std::string::npos);
}

// With --json given, a usage error is still plain text on standard error and standard output stays
// empty. The message is compared whole, so a change to the list of commands has to be made here
// too.
TEST(Usage, AnUnknownCommandIsNamedWithTheKnownOnes) {
    const ProgramRun run = runCli({"--json", "colour", "red"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "barvohm-cli: \"colour\" is no command; the commands are value, bands, nearest, smd, "
              "combine, part, bom and photo\nRun with --help for more information.\n");
}

TEST(Usage, TheSeparatorsChoiceReadsAsWords) {
    EXPECT_NE(runCli({"--help"}).out.find("--separator , or ."), std::string::npos);
    const ProgramRun run = runCli({"--separator", ";", "value", "1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("the decimal separator is , or ., not \";\""), std::string::npos)
        << run.err;
    // The choice may not be shown as a set in braces, where the comma that separates the members
    // and the comma that is one would run together.
    EXPECT_EQ(run.err.find("{"), std::string::npos) << run.err;
}

TEST(Usage, VersionIsTheProjects) {
    const ProgramRun run = runCli({"--version"});
    EXPECT_EQ(run.status, 0);
    // The literals are joined at compile time, so BARVOHM_VERSION has to be a string literal.
    EXPECT_EQ(run.out, "barvohm-cli " BARVOHM_VERSION "\n");
}

TEST(Usage, AToleranceNumberIsAPercentageNotADigitsColour) {
    // 5 is gold's 5 %, not green, the colour of the digit 5.
    EXPECT_NE(runCli({"value", "1K", "--tolerance", "5%"}).out.find("| 5 %\t"), std::string::npos);
    // The percent sign may be left out, and a point is read here although the text prints a comma.
    EXPECT_NE(runCli({"value", "1K", "--tolerance", "0.5"}).out.find("| 0,5 %\t"),
              std::string::npos);
}

// A stream that throws when written, as one with exceptions enabled does when its device fails.
class ThrowingBuffer : public std::streambuf {
  protected:
    // The class sets up no buffer area, so the first character written already lands here. The
    // message holds a line break to show that the report folds it into a blank and stays one line.
    int_type overflow(int_type) override { throw std::runtime_error("device gone\nfor good"); }
};

struct FaultCase {
    std::vector<std::string> arguments;
    std::string input;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << rowName(c.arguments);
}

class UnforeseenFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(UnforeseenFaults, EndTheRunWithOneLineAndStatus4) {
    // The array holds bare pointers into the parameter's strings, which outlive the call. It has
    // no closing null pointer, so the count passed with it is what bounds it.
    std::vector<const char*> argv = {"barvohm-cli", "--separator", ","};
    for (const std::string& argument : GetParam().arguments) argv.push_back(argument.c_str());
    std::istringstream in(GetParam().input);
    ThrowingBuffer failing;
    std::ostream out(&failing);
    // Without this the stream would swallow the buffer's exception and merely set its badbit; with
    // it the original exception is thrown on, out of the program's own write.
    out.exceptions(std::ios::badbit);
    std::ostringstream err;
    // runProgram is called directly, as the test needs to hand in its own failing output stream.
    EXPECT_EQ(runProgram(static_cast<int>(argv.size()), argv.data(), in, out, err), 4);
    EXPECT_EQ(err.str(), "barvohm-cli: internal error: device gone for good\n");
}

// A single input, a batch, and the parts lists' own writer.
INSTANTIATE_TEST_SUITE_P(Commands, UnforeseenFaults,
                         ::testing::Values(FaultCase{{"value", "4,7K"}, ""},
                                           FaultCase{{"bands", "-"}, "yellow violet red gold\n"},
                                           FaultCase{{"--json", "part", "4k7"}, ""},
                                           FaultCase{{"bom", "-"}, "Ref,Value\nR1,4k7\n"}),
                         [](const auto& row) { return rowName(row.param.arguments); });

}  // namespace
}  // namespace barvohm::cli::testing
