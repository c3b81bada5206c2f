// nearest VALUE: the series' members nearest the value on five bands, at the decade edges too.
#include <gtest/gtest.h>

#include "program_run.h"

namespace barvohm::cli::testing {
namespace {

struct NearestCase {
    std::vector<std::string> arguments;  // after "--separator , nearest"
    std::string out;
};

void PrintTo(const NearestCase& c, std::ostream* out) {
    *out << rowName(c.arguments);
}

class Nearest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(Nearest, ChoosesAsTheWindowChooses) {
    std::vector<std::string> arguments = {"--separator", ",", "nearest"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProgramRun run = runCli(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    DecadeEdges, Nearest,
    ::testing::Values(
        NearestCase{{"4870"}, "4,87 K\tE6 4,7 K\tE12 4,7 K\tE24 4,7 K\tE48 4,87 K\tE96 4,87 K\n"},
        // Three digits count; a fourth is dropped, as the bands drop it.
        NearestCase{{"4879", "--series", "E192"}, "4,87 K\tE192 4,87 K\n"},
        NearestCase{{"0,1", "--series", "E3", "--series", "E192"}, "0,1\tE3 0,1\tE192 0,1\n"},
        NearestCase{{"160", "--series", "E3"}, "160\tE3 220\n"},  // 60 from 100 and from 220: up
        NearestCase{{"159", "--series", "E3"}, "159\tE3 100\n"},
        NearestCase{{"960", "--series", "E3"}, "960\tE3 1 K\n"},  // the next decade's first
        NearestCase{{"99M", "--series", "E3"}, "99 M\tE3 100 M\n"},
        NearestCase{{"344", "--series", "E3"}, "344\tE3 220\n"},
        NearestCase{{"345", "--series", "E3"}, "345\tE3 470\n"},  // 125 from 220 and from 470
        NearestCase{{"919", "--series", "E192"},
                    "919\tE192 920\n"},  // the published irregular member
        NearestCase{{"914", "--series", "E192"}, "914\tE192 909\n"},
        NearestCase{{"915", "--series", "E192"}, "915\tE192 920\n"},
        NearestCase{{"994", "--series", "e192"},
                    "994\tE192 1 K\n"},  // 6 from 988 and from 1000: up
        NearestCase{{"993", "--series", "E192"}, "993\tE192 988\n"},
        NearestCase{{"1,01", "--series", "E192"}, "1,01\tE192 1,01\n"},
        NearestCase{{"0", "--series", "E3"}, "0\tE3 0\n"},
        // Every series asked is written once, smallest first.
        NearestCase{{"22K", "--series", "E192", "--series", "E3", "--series", "E192"},
                    "22 K\tE3 22 K\tE192 22,1 K\n"}),
    [](const auto& row) { return rowName(row.param.arguments); });

TEST(NearestRefusals, TheEntrysMessagesAndUnknownSeries) {
    EXPECT_EQ(runCli({"nearest", "100M"}).err, " Maximum 99 MOhm \n");
    const ProgramRun unknown = runCli({"nearest", "4K7", "--series", "E5"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("E5"), std::string::npos) << unknown.err;
}

}  // namespace
}  // namespace barvohm::cli::testing
