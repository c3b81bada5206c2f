// Every position of the bands, and the captions that a calculator which saw nothing else writes
// for one of them: the reference that the whole-state tests, the stress test and the fuzzer
// compare with.
#pragma once

#include <array>
#include <string>

#include "calculator_fixture.h"

namespace barvohm::testing {

struct BandState {
    int bandCount;
    int d1, d2, d3, multiplier, tolerance;
};

// Both band counts, all digits (the third only on 5 bands), multipliers and tolerances.
template <typename Visit>
void forEachBandState(Visit visit) {
    for (int bandCount : {4, 5}) {
        for (int d1 = 0; d1 < kDigitCount; ++d1) {
            for (int d2 = 0; d2 < kDigitCount; ++d2) {
                for (int d3 = 0; d3 < (bandCount == 5 ? kDigitCount : 1); ++d3) {
                    for (int m = 0; m < kMultiplierCount; ++m) {
                        for (int t = 0; t < kToleranceCount; ++t) {
                            visit(BandState{bandCount, d1, d2, d3, m, t});
                        }
                    }
                }
            }
        }
    }
}

inline void setState(CalculatorFixture& f, const BandState& state) {
    f.setBands(state.bandCount, {state.d1, state.d2, state.d3}, state.multiplier, state.tolerance);
}

inline BandState stateOf(const CalculatorFixture& f) {
    return {f.at(Selector::RadioGroupNbAnneaux) + 4, f.at(Selector::ComboBoxChiffre1),
            f.at(Selector::ComboBoxChiffre2),        f.at(Selector::ComboBoxChiffre3),
            f.at(Selector::ComboBoxMultipl),         f.at(Selector::ComboBoxTolerance)};
}

inline std::array<std::string, 8> freshCaptions(const BandState& state, char32_t separator) {
    CalculatorFixture fresh;
    fresh.view.separator = separator;
    setState(fresh, state);
    return fresh.view.captions();
}

}  // namespace barvohm::testing
