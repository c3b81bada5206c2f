// Membership of a value in a series, in every decade, with no digit beyond the series' own.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/standard_series.h"
#include "row_names.h"

namespace barvohm {
namespace {

struct MembershipCase {
    double ohms;
    std::string series;
    bool member;
};

// The last return takes E192 for any name but the three tested above it, so a row with another
// name, say "E12", would quietly be checked against E192. Add a branch here before using a new
// series in the rows.
std::span<const int> tableOf(const std::string& name) {
    if (name == "E3") return SerieE3;
    if (name == "E24") return SerieE24;
    if (name == "E96") return SerieE96;
    return SerieE192;
}

void PrintTo(const MembershipCase& c, std::ostream* out) {
    *out << c.ohms << " in " << c.series;
}

// Both parts are needed for distinct names, as the same value stands in several rows: 4700 gives
// 4700_in_E24 and 4700_in_E96, and -4700 gives minus_4700_in_E24.
std::string nameOf(const ::testing::TestParamInfo<MembershipCase>& row) {
    return testing::numberName(row.param.ohms) + "_in_" + row.param.series;
}

class SeriesMembership : public ::testing::TestWithParam<MembershipCase> {};

TEST_P(SeriesMembership, HoldsForEveryDecadeAndNoFurtherDigit) {
    const MembershipCase& c = GetParam();
    EXPECT_EQ(isSeriesMember(tableOf(c.series), c.ohms), c.member);
}

// Several rows come in pairs around one table entry: 920 is in E192 but not in E96, and 604 is in
// E96 while 602 is not. Zero and negative values belong to no series.
INSTANTIATE_TEST_SUITE_P(
    Values, SeriesMembership,
    ::testing::Values(MembershipCase{4'700, "E24", true}, MembershipCase{4'700, "E96", false},
                      MembershipCase{4'750, "E96", true}, MembershipCase{4'750, "E24", false},
                      MembershipCase{4'701, "E192", false}, MembershipCase{0.47, "E3", true},
                      MembershipCase{0.15, "E96", true}, MembershipCase{0.1, "E3", true},
                      MembershipCase{1e9, "E3", true}, MembershipCase{10, "E192", true},
                      MembershipCase{1'000, "E24", true}, MembershipCase{999.9, "E192", false},
                      MembershipCase{9'200, "E192", true}, MembershipCase{9'200, "E96", false},
                      MembershipCase{4.7e-4, "E24", true}, MembershipCase{0, "E3", false},
                      MembershipCase{-4'700, "E24", false}, MembershipCase{60'200, "E96", false},
                      MembershipCase{60'400, "E96", true}),
    nameOf);

}  // namespace
}  // namespace barvohm
