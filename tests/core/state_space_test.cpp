// Properties over every band state, which catch what the tables of typical cases miss.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "band_states.h"
#include "core/value_format.h"

namespace barvohm::testing {
namespace {

using S = Selector;
using C = Caption;

// The exact decimal text of digits x 10^exponent ohms with its unit, built from integers only.
std::string exactValueText(std::int64_t digits, int exponent) {
    if (digits == 0) return "0";
    std::string suffix;
    std::string number = std::to_string(digits);
    int shift = exponent;
    const auto magnitude = static_cast<int>(number.size()) + exponent;  // digits before the point
    if (magnitude > 6) {
        shift -= 6;
        suffix = " M";
    } else if (magnitude > 3) {
        shift -= 3;
        suffix = " K";
    }
    if (shift >= 0) return number + std::string(static_cast<std::size_t>(shift), '0') + suffix;
    const auto decimals = static_cast<std::size_t>(-shift);
    if (number.size() <= decimals) number = std::string(decimals - number.size() + 1, '0') + number;
    // Assembled by appends: GCC 12 at -O3 warns (-Wrestrict) in std::string::insert.
    const std::size_t whole = number.size() - decimals;
    number = number.substr(0, whole) + ',' + number.substr(whole);
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == ',') number.pop_back();
    return number + suffix;
}

std::int64_t digitsOf(const BandState& state) {
    const std::int64_t two = 10 * state.d1 + state.d2;
    return state.bandCount == 5 ? 10 * two + state.d3 : two;
}

TEST(StateSpace, EveryBandStateShowsItsExactDecimalValue) {
    CalculatorFixture f;
    int failures = 0;
    forEachBandState([&](const BandState& state) {
        setState(f, state);
        const std::string expected = exactValueText(digitsOf(state), state.multiplier - 2);
        const std::string shown = f.text(C::LabelValeur);
        if (shown != expected && ++failures <= 10) {
            ADD_FAILURE() << state.bandCount << " bands " << state.d1 << state.d2 << state.d3
                          << " m" << state.multiplier << ": " << shown << " != " << expected;
        }
        for (C serie :
             {C::LabelValE6, C::LabelValE12, C::LabelValE24, C::LabelValE48, C::LabelValE96}) {
            const std::string standard = f.text(serie);
            // Fixed notation, at most three significant digits of a series entry.
            const std::string digits = standard.substr(0, standard.find(' '));
            if ((standard.find('E') != std::string::npos ||
                 digits.find_first_not_of("0123456789,") != std::string::npos) &&
                ++failures <= 10) {
                ADD_FAILURE() << "standard value text " << standard;
            }
        }
    });
    EXPECT_TRUE(f.view.messages.empty());
}

// The captions are worked out from the integers of the bands; the general format of the stored
// values must give the very same bytes.
TEST(StateSpace, TextsAreThoseOfTheGeneralFormatForTheStoredValues) {
    CalculatorFixture f;
    int failures = 0;
    const auto expectText = [&](C caption, long double value) {
        const std::string expected = FormatValeur(value, f.view.separator);
        if (f.text(caption) != expected && ++failures <= 10) {
            ADD_FAILURE() << "caption " << static_cast<int>(caption) << " shows " << f.text(caption)
                          << " for " << expected;
        }
    };
    forEachBandState([&](const BandState& state) {
        if (state.tolerance != 0) return;  // the tolerance plays no part in the values
        setState(f, state);
        expectText(C::LabelValeur, f.calculator.Valeur());
        if (f.calculator.Valeur() == 0) return;  // the standard values then show "0"
        expectText(C::LabelValE6, f.calculator.ValE(Serie::E6));
        expectText(C::LabelValE12, f.calculator.ValE(Serie::E12));
        expectText(C::LabelValE24, f.calculator.ValE(Serie::E24));
        expectText(C::LabelValE48, f.calculator.ValE(Serie::E48));
        expectText(C::LabelValE96, f.calculator.ValE(Serie::E96));
    });
}

TEST(StateSpace, ValueTextsTypedBackGiveTheSameValue) {
    CalculatorFixture f;
    int failures = 0;
    int checked = 0;
    forEachBandState([&](const BandState& state) {
        if (state.tolerance != 0) return;  // the tolerance plays no part in the value
        setState(f, state);
        const long double value = f.calculator.Valeur();
        if (value != 0 && (value < 0.1L || value > 99e6L)) return;

        const std::string shown = f.text(C::LabelValeur);
        std::string typed;
        for (const char key : shown) {
            const char32_t kept = f.calculator.Edit1KeyPress(static_cast<unsigned char>(key));
            if (kept != 0) typed += char(kept);
        }
        f.calculator.BoutonOKClick(typed);
        ++checked;
        if (f.text(C::LabelValeur) != shown && ++failures <= 10) {
            ADD_FAILURE() << state.bandCount << " bands " << state.d1 << state.d2 << state.d3
                          << " m" << state.multiplier << ": typed " << typed << " gave "
                          << f.text(C::LabelValeur) << " instead of " << shown;
        }
    });
    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_GT(checked, 8000) << "the property must not hold vacuously";
}

}  // namespace
}  // namespace barvohm::testing
