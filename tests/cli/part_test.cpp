// part TEXT and part -: value fields read to ohms, not fitted or unknown, in text and JSON, with
// the exit status that tells whether every field was read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "program_run.h"

namespace barvohm::cli::testing {
namespace {

using nlohmann::json;

using PartCase = RunCase;

INSTANTIATE_TEST_SUITE_P(
    PartText, ProgramRuns,
    ::testing::Values(
        PartCase{{"part", "4k7"}, "", 0, "ok\t4,7 K\n"},
        PartCase{{"part", "0R15"}, "", 0, "ok\t0,15\n"},
        PartCase{{"part", "1M-DNP"}, "", 0, "not_fitted\t1 M\n"},
        PartCase{{"part", "DNP"}, "", 0, "not_fitted\n"},
        PartCase{{"part", "NTC 10k"},
                 "",
                 1,
                 "unknown\t\"NTC\" marks a thermistor, not a fixed resistor\n"},
        // Lines in order, a carriage return part of the line ending, an unknown one among them.
        PartCase{{"part", "-"},
                 "10k 1%\r\n10kB\nR_10k_0402\n\n",
                 1,
                 "ok\t10 K\nunknown\t\"10kB\" ends in a potentiometer's taper letter\nok\t10 "
                 "K\nunknown\tthe field is empty\n"},
        PartCase{{"part", "-"}, "2M2\n33E\n", 0, "ok\t2,2 M\nok\t33\n"}),
    runName);

INSTANTIATE_TEST_SUITE_P(
    PartJsonLines, ProgramRuns,
    ::testing::Values(
        PartCase{{"--json", "part", "180 kΩ"},
                 "",
                 0,
                 R"({"input":"180 kΩ","status":"ok","fitted":true,"ohms":180000})"
                 "\n"},
        PartCase{{"--json", "part", "0,47"},
                 "",
                 0,
                 R"({"input":"0,47","status":"ok","fitted":true,"ohms":0.47})"
                 "\n"},
        PartCase{{"--json", "part", "NA(2.2k/1%)"},
                 "",
                 0,
                 R"j({"input":"NA(2.2k/1%)","status":"not_fitted","fitted":false,"ohms":2200})j"
                 "\n"},
        PartCase{
            {"--json", "part", "-"},
            "10k 4k7\nDNP\n",
            1,
            R"({"input":"10k 4k7","status":"unknown","fitted":true,"reason":"two values: \"10k\" and \"4k7\""})"
            "\n"
            R"({"input":"DNP","status":"not_fitted","fitted":false})"
            "\n"}),
    runName);

TEST(PartJson, ReplacesBytesThatAreNotUtf8) {
    const ProgramRun run = runCli({"--json", "part", "10k\xFF"});
    EXPECT_EQ(run.status, 1);
    const json record = json::parse(run.out);
    EXPECT_EQ(record["input"], "10k\xEF\xBF\xBD");
    EXPECT_EQ(record["status"], "unknown");
}

}  // namespace
}  // namespace barvohm::cli::testing
