// Batch mode: one record per line of standard input, in order, whatever the bytes of the line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <streambuf>

#include "program_run.h"

namespace barvohm::cli::testing {
namespace {

using nlohmann::json;

// Only pieces ended by a line feed are returned: "a\nb\n" gives two lines and an empty text none.
// A last piece without its line feed is left out of the result and reported by the expectation
// below.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> split;
    std::size_t start = 0;
    // end is set in the condition and start then steps past the line feed, so two line feeds in a
    // row give an empty line.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        split.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "the output ends with a line feed";
    return split;
}

// json::parse throws on a line that is not JSON, which fails the calling test.
std::vector<json> records(const std::string& text) {
    std::vector<json> parsed;
    for (const std::string& line : lines(text)) parsed.push_back(json::parse(line));
    return parsed;
}

TEST(Batch, OneRecordPerLineInOrderWithRefusalsInTheirPlace) {
    // The input has five lines: a value, a word, an empty line, a line ending in CR LF and a last
    // one without an ending. One refusal is enough for status 1.
    const ProgramRun run =
        runCli({"--json", "--separator", ",", "value", "-"}, "4,7K\nabc\n\n100M\r\n2M2");
    EXPECT_EQ(run.status, 1);
    // With "--json" the refusals are records too, so nothing goes to standard error.
    EXPECT_EQ(run.err, "");
    const auto out = records(run.out);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0]["value"]["text"], "4,7 K");
    EXPECT_EQ(out[1]["error"]["code"], "invalid");
    EXPECT_EQ(out[2]["error"]["code"], "empty");
    EXPECT_EQ(out[3]["input"], "100M") << "the line's carriage return is part of its ending";
    EXPECT_EQ(out[3]["error"]["code"], "above_maximum");
    EXPECT_EQ(out[4]["value"]["text"], "2,2 M") << "a last line without a line feed counts";
}

TEST(Batch, TextRecordsKeepTheirLinesRefusalsIncluded) {
    const ProgramRun run =
        runCli({"--separator", ",", "nearest", "--series", "E3", "-"}, "4,7K\n100M\n0,09\n");
    EXPECT_EQ(run.status, 1);
    // In text form, too, a batch refusal takes its line on standard output, which keeps line n of
    // the output matched to line n of the input.
    EXPECT_EQ(run.out, "4,7 K\tE3 4,7 K\n Maximum 99 MOhm \nMinimum 0,1 Ohm\n");
    EXPECT_EQ(run.err, "");
}

TEST(Batch, EveryLineAcceptedExitsWithZero) {
    const ProgramRun run = runCli({"bands", "-"}, "red red red\nbrown black black gold\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(lines(run.out).size(), 2u);
    EXPECT_EQ(runCli({"value", "-"}, "").status, 0) << "no line, no record";
}

// The command must come first in arguments, because the test looks at arguments[0] to choose how a
// line is passed. An input must not hold a line feed, since it stands for one line.
struct BatchCase {
    std::vector<std::string> arguments;  // the command and its options, before "-"
    std::vector<std::string> inputs;
};

void PrintTo(const BatchCase& c, std::ostream* out) {
    *out << rowName(c.arguments);
}

class BatchAgainstSingleRuns : public ::testing::TestWithParam<BatchCase> {};

// A line's record owes nothing to the lines before it.
TEST_P(BatchAgainstSingleRuns, GiveTheSameRecords) {
    const BatchCase& c = GetParam();
    // "--json" puts a refusal on standard output in a single run as well, so refused lines can be
    // compared like accepted ones.
    std::vector<std::string> arguments = {"--json", "--separator", ","};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());

    std::string input;
    std::string expected;
    for (const std::string& line : c.inputs) {
        input += line + '\n';
        // Each single run starts from a fresh copy, so that no input of an earlier line is left
        // among the arguments.
        auto single = arguments;
        if (c.arguments[0] == "bands") {
            // The colours as separate arguments, as a shell splits them.
            std::istringstream words(line);
            for (std::string word; words >> word;) single.push_back(word);
        } else {
            // The line stays one argument even when it is empty, as one of the rows for "nearest"
            // has it.
            single.push_back(line);
        }
        expected += runCli(single).out;
    }
    // The "-" is added only after the loop, since the single runs are copied from these arguments
    // and must not read standard input.
    arguments.push_back("-");
    EXPECT_EQ(runCli(arguments, input).out, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BatchAgainstSingleRuns,
    ::testing::Values(
        BatchCase{{"value"}, {"4,7K", "abc", "0,47", "100M", "K", "12K34", "0,0005", "99M"}},
        BatchCase{{"value", "--bands", "5", "--tolerance", "0,25"}, {"0,47", "1,2,3", "4K7", "0"}},
        BatchCase{{"bands"},
                  {"red red red red", "red red red", "brown black black silver violet",
                   "red red grey gold", "yellow violet brown", "white white white violet"}},
        BatchCase{{"bands", "--bands", "5"}, {"red red red red", "red red red red red", "red red"}},
        BatchCase{{"nearest", "--series", "E3", "--series", "E192"},
                  {"919", "100M", "0,1", "", "994"}}),
    [](const auto& row) { return rowName(row.param.arguments); });

TEST(BatchBytes, ANulByteRefusesItsLineOnly) {
    // The length is given because the literal would otherwise end at its zero byte: 6 bytes for
    // the first line and 4 for the second make 10.
    const auto out =
        records(runCli({"--json", "value", "-"}, std::string("4,7\0K\n4K7\n", 10)).out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]["input"], std::string("4,7\0K", 5));
    EXPECT_EQ(out[0]["error"]["code"], "invalid");
    EXPECT_EQ(out[1]["value"]["ohms"], 4700);
}

TEST(BatchBytes, BytesThatAreNotUtf8ComeOutAsReplacementCharacters) {
    const ProgramRun run =
        runCli({"--json", "--separator", ",", "bands", "-"}, "\xff\xfe red red\nred red red\n");
    const auto out = records(run.out);  // parsing fails on a line that is not UTF-8
    ASSERT_EQ(out.size(), 2u);
    // Each of the two bad bytes becomes its own replacement character, three bytes long in UTF-8;
    // the rest of the line is echoed unchanged.
    EXPECT_EQ(out[0]["input"], "\xEF\xBF\xBD\xEF\xBF\xBD red red");
    EXPECT_EQ(out[0]["error"]["code"], "unknown_colour");
    EXPECT_EQ(out[1]["value"]["text"], "2,2 K");
}

TEST(BatchBytes, ALineOfAMegabyteIsRefusedAndTheNextOneRead) {
    // The parentheses matter: braces would make a string of two characters instead of 1048576
    // sevens.
    const std::string megabyte(1 << 20, '7');
    const auto out = records(runCli({"--json", "value", "-"}, megabyte + "\n47\n").out);
    ASSERT_EQ(out.size(), 2u);
    // The refused line is echoed in full, with nothing cut off.
    EXPECT_EQ(out[0]["input"].get<std::string>().size(), megabyte.size());
    EXPECT_EQ(out[0]["error"]["code"], "invalid");
    EXPECT_EQ(out[1]["value"]["ohms"], 47);
}

// A stream whose every read or write fails, as a closed descriptor's does.
class BrokenBuffer : public std::streambuf {
  protected:
    // Returning end-of-file from overflow, or 0 from xsputn, reports a failed write, and the
    // stream then sets its bad bit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    // An end-of-file returned here would look like the normal end of the input. The exception is
    // caught by the stream's reading functions, which set the bad bit, and so the two can be told
    // apart.
    int_type underflow() override { throw std::ios_base::failure("read error"); }
};

TEST(BatchStreams, AnOutputThatFailsEndsTheRunWithStatus3) {
    BrokenBuffer broken;
    std::ostream out(&broken);
    std::istringstream in("4K7\n1K\n");
    std::ostringstream err;
    // runProgram is called directly because the test needs streams of its own; the count of 3
    // includes the program name.
    const char* argv[] = {"barvohm-cli", "value", "-"};
    EXPECT_EQ(runProgram(3, argv, in, out, err), 3);
    // rfind with position 0 tests only the start of the text, so whatever follows these words is
    // left open.
    EXPECT_EQ(err.str().rfind("barvohm-cli: cannot write the output", 0), 0u) << err.str();
    std::string rest;
    // The first line has been taken from the stream and the second must still be there, which also
    // means that the input is not read ahead.
    std::getline(in, rest);
    EXPECT_EQ(rest, "1K") << "the run stops at the first record it cannot write";
}

TEST(BatchStreams, AnInputThatFailsEndsTheRunWithStatus3) {
    BrokenBuffer broken;
    std::istream in(&broken);
    std::ostringstream out;
    std::ostringstream err;
    const char* argv[] = {"barvohm-cli", "value", "-"};
    EXPECT_EQ(runProgram(3, argv, in, out, err), 3);
    EXPECT_EQ(err.str().rfind("barvohm-cli: cannot read the input", 0), 0u) << err.str();
}

TEST(SingleInput, AnOutputThatFailsIsNoSuccess) {
    BrokenBuffer broken;
    std::ostream out(&broken);
    std::istringstream in;
    std::ostringstream err;
    const char* argv[] = {"barvohm-cli", "value", "4K7"};
    // The value 4K7 is fine in itself; the status has to come from the write that failed.
    EXPECT_EQ(runProgram(3, argv, in, out, err), 3);
}

}  // namespace
}  // namespace barvohm::cli::testing
