// Instructions per call of the calculator's operations, for a run under callgrind with
// --collect-atstart=no: "core_instructions OPERATION" collects only the repeated calls and prints
// how many there were, so that the collected total divided by that count is the cost of one.
// Instruction counts stay the same from run to run where times on a shared machine do not.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "band_states.h"

namespace barvohm::testing {
namespace {

constexpr int kCalls = 1000;

struct Operation {
    const char* name;
    int calls;
    std::function<void(CalculatorFixture&)> setUp;
    std::function<void(CalculatorFixture&)> call;
};

void okAction(CalculatorFixture& f, const char* entry) {
    f.calculator.BoutonOKClick(entry);
}

const Operation kOperations[] = {
    {"full_evaluation", kCalls,
     [](CalculatorFixture& f) {
         f.setBands(5, {4, 7, 5}, 3);
     },
     [](CalculatorFixture& f) { f.calculator.CalculValeur(); }},
    {"ok_4,7K", kCalls, [](CalculatorFixture&) {}, [](auto& f) { okAction(f, "4,7K"); }},
    {"ok_12300", kCalls, [](CalculatorFixture&) {}, [](auto& f) { okAction(f, "12300"); }},
    {"ok_0,47", kCalls, [](CalculatorFixture&) {}, [](auto& f) { okAction(f, "0,47"); }},
    {"ok_2M2", kCalls, [](CalculatorFixture&) {}, [](auto& f) { okAction(f, "2M2"); }},
    {"state_sweep", 1, [](CalculatorFixture&) {},
     [](CalculatorFixture& f) {
         forEachBandState([&](const BandState& state) { setState(f, state); });
     }},
};

}  // namespace
}  // namespace barvohm::testing

int main(int argc, char** argv) {
    using barvohm::testing::kOperations;
    for (const auto& operation : kOperations) {
        if (argc != 2 || std::strcmp(argv[1], operation.name) != 0) continue;
        barvohm::testing::CalculatorFixture f;
        operation.setUp(f);
        CALLGRIND_TOGGLE_COLLECT;
        for (int call = 0; call < operation.calls; ++call) operation.call(f);
        CALLGRIND_TOGGLE_COLLECT;
        std::printf("%d\n", operation.calls);
        return 0;
    }
    std::fprintf(stderr, "usage: core_instructions OPERATION, one of:");
    for (const auto& operation : kOperations) std::fprintf(stderr, " %s", operation.name);
    std::fprintf(stderr, "\n");
    return 2;
}
