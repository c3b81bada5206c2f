// The combination search against a brute-force search over every combination of the members, and
// a standard value as its own answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "core/combination_search.h"
#include "core/standard_series.h"

namespace barvohm {
namespace {

// Written with reciprocals, so both resistances have to be above zero.
double parallel(double a, double b) {
    return 1 / (1 / a + 1 / b);
}

// Every circuit's value as the textbook writes it, independently of the search's arithmetic.
double circuitValue(const Combination& c) {
    const auto& r = c.resistors;
    // A resistor's place in the list gives its part in the mixed circuits. SeriesParallel has the
    // first in series with the other two in parallel: 0,1 with 2,2 and 22 is 0,1 + 2 = 2,1.
    // ParallelSeries has the first two in series and the third across both. Only the first `count`
    // entries are read.
    switch (c.circuit) {
        case Circuit::Single:
            return r[0];
        case Circuit::Series:
            return c.count == 2 ? r[0] + r[1] : r[0] + r[1] + r[2];
        case Circuit::Parallel:
            return c.count == 2 ? parallel(r[0], r[1]) : 1 / (1 / r[0] + 1 / r[1] + 1 / r[2]);
        case Circuit::SeriesParallel:
            return r[0] + parallel(r[1], r[2]);
        case Circuit::ParallelSeries:
            return parallel(r[0] + r[1], r[2]);
    }
    return 0;
}

// The `count` smallest relative errors of every combination the request allows, smallest first.
std::vector<double> bruteForceErrors(const CombinationRequest& request) {
    // The same members that the search draws on, so both sides choose from the same parts and
    // differ only in how they look for the best.
    const std::vector<double> v = seriesMembers(request.table);
    std::vector<double> errors;
    // Keeps a sorted list of at most `count` errors. Once it is full, an error no smaller than the
    // last is dropped and a smaller one pushes the last out. Equal errors from different circuits
    // each take a place, as they do in the search's result. The count has to be at least 1, since
    // a full list is asked for its last element.
    const auto add = [&](double ohms) {
        const double error = std::fabs(ohms - request.target) / request.target;
        if (errors.size() == request.count && error >= errors.back()) return;
        if (errors.size() == request.count) errors.pop_back();
        errors.insert(std::upper_bound(errors.begin(), errors.end(), error), error);
    };
    // The circuits that mix both kinds need both to be allowed.
    const bool mixed = request.series && request.parallel;
    for (std::size_t i = 0; i < v.size(); ++i) {
        add(v[i]);
        // Starting at i takes each pair once, as neither a sum nor a parallel value depends on the
        // order. A pair of two equal resistors is included.
        for (std::size_t j = i; j < v.size() && request.maxResistors >= 2; ++j) {
            if (request.series) add(v[i] + v[j]);
            if (request.parallel) add(parallel(v[i], v[j]));
            // The third resistor runs over all members, because in the mixed circuits it plays
            // another part than the pair: 1 + 2 || 2 differs from 2 + 1 || 2. The plain triples
            // are symmetric and are taken only for k >= j, so that each is added once and does not
            // fill several places of the list.
            for (std::size_t k = 0; k < v.size() && request.maxResistors >= 3; ++k) {
                if (k >= j && request.series) add(v[i] + v[j] + v[k]);
                if (k >= j && request.parallel) add(1 / (1 / v[i] + 1 / v[j] + 1 / v[k]));
                if (mixed) add(v[k] + parallel(v[i], v[j]));
                if (mixed) add(parallel(v[i] + v[j], v[k]));
            }
        }
    }
    return errors;
}

struct BruteForceCase {
    const char* name;
    // A view that does not own its table, so the table has to outlive the case.
    std::span<const int> table;
    int maxResistors;
    bool series;
    bool parallel;
    std::vector<double> targets;
};

// A failure names the series and what the search may use, not the case's bytes.
void PrintTo(const BruteForceCase& c, std::ostream* out) {
    *out << c.name;
}

class BruteForce : public ::testing::TestWithParam<BruteForceCase> {};

// Compares the errors place by place, not the circuits, since several circuits can share an error.
// Each combination found is then checked by itself: its value, its members, its size and its
// circuit.
TEST_P(BruteForce, FindsTheSameBestErrors) {
    const BruteForceCase& c = GetParam();
    const std::vector<double> members = seriesMembers(c.table);
    for (const double target : c.targets) {
        const CombinationRequest request{target, c.table, c.maxResistors, c.series, c.parallel, 5};
        const std::vector<Combination> found = bestCombinations(request);
        const std::vector<double> expected = bruteForceErrors(request);
        // An assertion, as the loop below indexes the expected errors with the found ones' index.
        ASSERT_EQ(found.size(), expected.size()) << target;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const Combination& f = found[i];
            // The search gives signed errors, negative below the target, while the brute force
            // collects their sizes.
            EXPECT_NEAR(std::fabs(f.relativeError), expected[i], 1e-12) << target << " #" << i;
            // The margin grows with the value, because the values run from fractions of an ohm to
            // hundreds of megohms.
            EXPECT_NEAR(f.ohms, circuitValue(f), 1e-12 * f.ohms) << target << " #" << i;
            EXPECT_NEAR(f.relativeError, (f.ohms - target) / target, 1e-15);
            for (std::size_t r = 0; r < f.count; ++r) {
                // The resistors have to be exactly the members' doubles, not values close to them.
                // binary_search relies on seriesMembers giving them in ascending order.
                EXPECT_TRUE(std::binary_search(members.begin(), members.end(), f.resistors[r]))
                    << f.resistors[r] << " is no member";
            }
            EXPECT_LE(f.count, static_cast<std::size_t>(c.maxResistors));
            // A request without parallel circuits also rules out the mixed ones, and so does one
            // without series circuits below.
            if (!c.parallel) {
                EXPECT_TRUE(f.circuit == Circuit::Single || f.circuit == Circuit::Series);
            }
            if (!c.series) {
                EXPECT_TRUE(f.circuit == Circuit::Single || f.circuit == Circuit::Parallel);
            }
        }
    }
}

// Targets between the members, at the ends of the range and beyond them, and a random-looking
// spread over the decades.
const std::vector<double> kTargets = {0.0123, 0.1,  0.137, 1.234,  7.77,  53.1,   99.9, 333.3,
                                      1234,   5678, 47e3,  123456, 2.5e6, 31.4e6, 97e6, 5e8};

// The rows vary the series, the number of resistors and the kinds of circuit allowed. Some targets
// lie out of reach: no sum of three E12 members comes to 1e9, and without parallel circuits
// nothing is below 0,1. The nearest combinations must be found there too. With three resistors the
// brute force grows with the cube of the number of members, so a three-resistor row for E96 would
// slow the run greatly.
INSTANTIATE_TEST_SUITE_P(
    Series, BruteForce,
    ::testing::Values(
        BruteForceCase{"E6_three", SerieE6, 3, true, true, kTargets},
        BruteForceCase{"E12_three", SerieE12, 3, true, true, {0.05, 3.3e3, 4321, 1.5e7, 2e9}},
        BruteForceCase{"E24_three", SerieE24, 3, true, true, {2.345e3, 76.5, 0.333, 8.2e6}},
        BruteForceCase{"E12_series_only", SerieE12, 3, true, false, {4321, 0.05, 1e9}},
        BruteForceCase{"E12_parallel_only", SerieE12, 3, false, true, {4321, 0.05, 1e9}},
        BruteForceCase{"E96_two", SerieE96, 2, true, true, {4321, 0.0777, 12.34e6}},
        BruteForceCase{"E24_one", SerieE24, 1, true, true, kTargets}),
    [](const auto& row) { return std::string(row.param.name); });

struct StandardCase {
    const char* name;
    std::span<const int> table;
    double target;
};

class StandardTarget : public ::testing::TestWithParam<StandardCase> {};

// Three resistors and both kinds of circuit are allowed, so other combinations may meet the target
// as well, and the single resistor still has to come first.
TEST_P(StandardTarget, IsItsOwnSingleResistor) {
    const auto found = bestCombinations({GetParam().target, GetParam().table, 3, true, true, 5});
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].circuit, Circuit::Single);
    EXPECT_EQ(found[0].count, 1u);
    // Compared without a margin: the member has to be the same double as the target written in
    // decimal, or the error below would not be exactly 0.
    EXPECT_EQ(found[0].resistors[0], GetParam().target);
    EXPECT_EQ(found[0].relativeError, 0);
}

// Besides values within the decades, the rows take the lowest member, 0,1, and the highest of E3,
// 47 M, where a search that steps past the end of its members would miss them.
INSTANTIATE_TEST_SUITE_P(Values, StandardTarget,
                         ::testing::Values(StandardCase{"E24_4700", SerieE24, 4700},
                                           StandardCase{"E96_4750", SerieE96, 4750},
                                           StandardCase{"E6_lowest", SerieE6, 0.1},
                                           StandardCase{"E3_highest", SerieE3, 47e6},
                                           StandardCase{"E192_920", SerieE192, 920}),
                         [](const auto& row) { return std::string(row.param.name); });

// The combinations a target's best hold, in order.
struct RankingCase {
    const char* name;
    std::span<const int> table;
    double target;
    // Its length is also the number of combinations that the test asks for, so a row may list just
    // the first few.
    std::vector<std::pair<Circuit, std::vector<double>>> best;
};

void PrintTo(const RankingCase& c, std::ostream* out) {
    *out << c.name;
}

class Ranking : public ::testing::TestWithParam<RankingCase> {};

TEST_P(Ranking, BreaksTiesByCountThenCircuitThenSmallerResistors) {
    const RankingCase& c = GetParam();
    const auto found = bestCombinations({c.target, c.table, 3, true, true, c.best.size()});
    ASSERT_EQ(found.size(), c.best.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        // Names are compared rather than the enumerators, so that a failure shows readable text.
        EXPECT_EQ(circuitName(found[i].circuit), circuitName(c.best[i].first));
        // Checked first, so that the loop below stays within the expected resistors.
        ASSERT_EQ(found[i].count, c.best[i].second.size());
        for (std::size_t r = 0; r < found[i].count; ++r) {
            EXPECT_DOUBLE_EQ(found[i].resistors[r], c.best[i].second[r]);
        }
    }
}

// In the first row the number of resistors decides first, then the circuit, then the resistors. In
// the second all three combinations use three resistors, so the circuit decides at once: the plain
// series triple comes before the two mixed ones.
INSTANTIATE_TEST_SUITE_P(ExactTies, Ranking,
                         ::testing::Values(
                             // All five meet 1 K exactly: one resistor first, then the series pair
                             // before the parallel ones (and before the series triple 30 + 150 +
                             // 820), which come by their resistors.
                             RankingCase{"E24_1K",
                                         SerieE24,
                                         1000,
                                         {{Circuit::Single, {1000}},
                                          {Circuit::Series, {180, 820}},
                                          {Circuit::Parallel, {1100, 11000}},
                                          {Circuit::Parallel, {1500, 3000}},
                                          {Circuit::Parallel, {2000, 2000}}}},
                             // 0,1 + 2,2 || 22 and 1 + 2,2 || 2,2 meet 2,1 but for the rounding of
                             // their sums: both stay among the best, the smaller resistors first.
                             RankingCase{"E6_2_1",
                                         SerieE6,
                                         2.1,
                                         {{Circuit::Series, {0.1, 1, 1}},
                                          {Circuit::SeriesParallel, {0.1, 2.2, 22}},
                                          {Circuit::SeriesParallel, {1, 2.2, 2.2}}}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Combinations, ComeNearestFirstAndFewerResistorsFirstAtEqualErrors) {
    // 2 K || 2 K is 1 K exactly, as is 1 K itself.
    const auto found = bestCombinations({1000, SerieE24, 3, true, true, 5});
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[0].count, 1u);
    EXPECT_EQ(found[1].count, 2u);
    EXPECT_EQ(found[1].relativeError, 0);
    for (std::size_t i = 1; i < found.size(); ++i) {
        // Equal errors are allowed next to each other, as several combinations meet 1 K exactly.
        EXPECT_LE(std::fabs(found[i - 1].relativeError), std::fabs(found[i].relativeError));
    }
}

// Errors rank by their size at any target, not as equal below an absolute margin: at 1e20, 3 x 91 M
// is nearer than 2 x 91 M by an error of 1e-12.
TEST(Combinations, RankAtAHugeTargetByTheirValues) {
    const auto found = bestCombinations({1e20, SerieE24, 3, true, true, 5});
    ASSERT_EQ(found.size(), 5u);
    // Three times the highest E24 member, 91 M: far below the target, the largest sum is the
    // nearest.
    EXPECT_EQ(found[0].ohms, 273e6);
    for (std::size_t i = 1; i < found.size(); ++i) {
        // Strictly smaller, as the best sums all differ here. Sums of 257 M and 255 M have errors
        // only 2e-14 apart, which a double still tells apart close to 1; a fixed margin would make
        // them ties.
        EXPECT_LT(std::fabs(found[i - 1].relativeError), std::fabs(found[i].relativeError)) << i;
    }
}

struct ReachCase {
    const char* name;
    // The reach is asked for with the target given here; the test then puts each end in its place.
    CombinationRequest request;
    double lowest;
    double highest;
};

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, RunsFromTheMostInParallelToTheMostInSeries) {
    const CombinationReach reach = combinationReach(GetParam().request);
    EXPECT_DOUBLE_EQ(reach.lowest, GetParam().lowest);
    EXPECT_DOUBLE_EQ(reach.highest, GetParam().highest);
    // Its ends are the values of combinations that the search finds for them.
    CombinationRequest atEnd = GetParam().request;
    // Searching for each end shows that the reach is attained and not just a bound.
    for (const double end : {reach.lowest, reach.highest}) {
        atEnd.target = end;
        const auto found = bestCombinations(atEnd);
        ASSERT_FALSE(found.empty());
        // A tiny margin remains because an end such as 0,1 / 3 is rounded, and its circuit's value
        // may be rounded differently.
        EXPECT_NEAR(found[0].relativeError, 0, 1e-15) << end;
    }
}

// With everything allowed, three times 0,1 in parallel give 0,1 / 3 and three times 91 M in series
// give 273 M. Without parallel circuits the lowest is a single 0,1. With two resistors and no
// series circuits the ends are 0,1 / 2 = 0,05 and a single 68 M. One resistor reaches only from
// the lowest member to the highest, whatever circuits are allowed.
INSTANTIATE_TEST_SUITE_P(
    Requests, Reach,
    ::testing::Values(ReachCase{"E24_three", {1, SerieE24, 3, true, true, 5}, 0.1 / 3, 273e6},
                      ReachCase{"E24_series", {1, SerieE24, 3, true, false, 5}, 0.1, 273e6},
                      ReachCase{"E6_two_parallel", {1, SerieE6, 2, false, true, 5}, 0.05, 68e6},
                      ReachCase{"E96_one", {1, SerieE96, 1, true, true, 5}, 0.1, 97.6e6}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace barvohm
