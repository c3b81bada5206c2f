// The combinations of up to three resistors of one preferred-value series whose value is nearest
// a target: one resistor, two or three in series or in parallel, and the two mixed circuits.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace barvohm {

enum class Circuit {
    Single,
    Series,
    Parallel,
    SeriesParallel,  // R1 + (R2 || R3)
    ParallelSeries,  // (R1 + R2) || R3
};

std::string_view circuitName(Circuit circuit);

struct Combination {
    Circuit circuit;
    std::array<double, 3> resistors;  // in the circuit's order, the first `count` used
    std::size_t count;
    double ohms;
    double relativeError;  // (ohms - target) / target
};

struct CombinationRequest {
    double target;               // above 0
    std::span<const int> table;  // a series' decade, closed by 1000 (standard_series.h)
    int maxResistors = 3;        // 1 to 3
    bool series = true;
    bool parallel = true;  // the mixed circuits need both
    std::size_t count = 5;
};

// The resistors a combination is made of: the series' members from 0,1 ohm to the last below
// 100 M, the window's range.
// The table must be closed by 1000.
std::vector<double> seriesMembers(std::span<const int> table);

// The values that the request's circuits reach, whatever its target: from the smallest member
// with the most resistors in parallel to the largest with the most in series.
struct CombinationReach {
    double lowest;
    double highest;
};
CombinationReach combinationReach(const CombinationRequest& request);

// The `count` best combinations, nearest first, for a request within the ranges above; at equal
// errors fewer resistors, then the order of Circuit, then smaller resistors first. Exhaustive over
// the members: with one resistor left free, the value is monotonic in it, so only its neighbours
// around the ideal value can be among the best, and the pairs that cannot come near the target any
// more are skipped.
std::vector<Combination> bestCombinations(const CombinationRequest& request);

}  // namespace barvohm
