// Per-call cost of the calculator over the in-memory window. Each benchmark first checks one
// result and refuses to time a path that gives a wrong one.
#include <benchmark/benchmark.h>

#include <string>

#include "band_states.h"

namespace barvohm::testing {
namespace {

bool shows(benchmark::State& state, const CalculatorFixture& f, const std::string& expected,
           Caption caption = Caption::LabelValeur) {
    const std::string shown = f.text(caption);
    if (shown == expected && f.view.messages.empty()) return true;
    state.SkipWithError(("shows \"" + shown + "\" instead of \"" + expected + "\"").c_str());
    return false;
}

// Five bands whose five standard values all differ from zero.
void FullEvaluation(benchmark::State& state) {
    CalculatorFixture f;
    f.setBands(5, {4, 7, 5}, 3);
    if (!shows(state, f, "4,75 K") || !shows(state, f, "4,7 K", Caption::LabelValE6)) return;
    for (auto _ : state) f.calculator.CalculValeur();
}
BENCHMARK(FullEvaluation);

// The OK action on the 4 bands of the start state, evaluation included.
void OkAction(benchmark::State& state, const char* entry, const char* valueText) {
    CalculatorFixture f;
    f.calculator.BoutonOKClick(entry);
    if (!shows(state, f, valueText)) return;
    for (auto _ : state) f.calculator.BoutonOKClick(entry);
}
BENCHMARK_CAPTURE(OkAction, kilo_with_comma, "4,7K", "4,7 K");
BENCHMARK_CAPTURE(OkAction, whole_ohms, "12300", "12 K");
BENCHMARK_CAPTURE(OkAction, below_one_ohm, "0,47", "0,47");
BENCHMARK_CAPTURE(OkAction, mega_as_separator, "2M2", "2,2 M");

void KeystrokeFilter(benchmark::State& state) {
    CalculatorFixture f;
    const std::u32string typed = U"4.7k0m,E-";
    if (f.calculator.Edit1KeyPress(U'.') != U',' || f.calculator.Edit1KeyPress(U'k') != U'K' ||
        f.calculator.Edit1KeyPress(U'E') != 0) {
        state.SkipWithError("the filter gives a wrong character");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.calculator.Edit1KeyPress(typed[next]));
        next = next + 1 == typed.size() ? 0 : next + 1;
    }
}
BENCHMARK(KeystrokeFilter);

// Every band state once: both band counts, all digits, multipliers and tolerances.
void StateSweep(benchmark::State& state) {
    CalculatorFixture f;
    const auto sweep = [&] { forEachBandState([&](const BandState& s) { setState(f, s); }); };
    sweep();
    if (!shows(state, f, "9990 M")) return;
    for (auto _ : state) sweep();
}
BENCHMARK(StateSweep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace barvohm::testing
