// The nearest preferred values of the bands, and their adoption by a click on one of them.
#include "band_tables.h"
#include "calculator.h"
#include "expects.h"
#include "extended_arithmetic.h"

namespace barvohm {
namespace {

constexpr Caption kSerieCaption[kSerieCount] = {Caption::LabelValE6, Caption::LabelValE12,
                                                Caption::LabelValE24, Caption::LabelValE48,
                                                Caption::LabelValE96};

}  // namespace

void Calculator::CalculNormalisees() {
    if (valeur_ == 0) {
        // The stored values keep those of the last non-zero value, for a later click.
        for (Caption caption : kSerieCaption) view_.setCaption(caption, "0");
        return;
    }

    const NormalisedDigits digits = normalisedDigits();
    const long double factor = FacteurMultipl();
    ValueText text;
    for (std::size_t serie = 0; serie < kSerieCount; ++serie) {
        const int entry = nearestEntry(static_cast<Serie>(serie), digits.value);
        const double value = static_cast<double>(factor * entry / powerOfTen(digits.shift));
        // Neighbouring series often agree: their text is made once.
        if (serie == 0 || value != standardValues_[serie - 1]) {
            text = valueText(entry, multiplierExponent() - digits.shift);
        }
        standardValues_[serie] = value;
        view_.setCaption(kSerieCaption[serie], text.view());
    }
}

DecimalOhms Calculator::NearestStandardValue(std::span<const int> table) const {
    expects(!table.empty() && table.back() == 1000, "a series table closed by 1000");
    if (valeur_ == 0) return {};
    const NormalisedDigits digits = normalisedDigits();
    return {nearestEntry(table, digits.value), multiplierExponent() - digits.shift};
}

Calculator::NormalisedDigits Calculator::normalisedDigits() const {
    int a = 100 * position(Selector::ComboBoxChiffre1) + 10 * position(Selector::ComboBoxChiffre2);
    if (nbAnneaux_ > 4) a += position(Selector::ComboBoxChiffre3);
    int s = 0;
    if (a < 10) {
        a *= 100;
        s = 2;
    }
    if (a < 100) {
        a *= 10;
        s = 1;
    }
    if (nbAnneaux_ == 4) ++s;
    return {a, s};
}

void Calculator::applyStandardValue(Serie serie) {
    ChooseBandsForSerie(serie);
    AppliquerValeur(ValE(serie));
}

void Calculator::ChooseBandsForSerie(Serie serie) {
    const bool fewDigits = serie == Serie::E6 || serie == Serie::E12 || serie == Serie::E24;

    if (fewDigits) {
        if (position(Selector::ComboBoxTolerance) > kToleranceFivePercent) {
            view_.setSelectedIndex(Selector::ComboBoxTolerance, kToleranceFivePercent);
        }
    } else {
        view_.setSelectedIndex(Selector::ComboBoxTolerance,
                               serie == Serie::E48 ? kToleranceTwoPercent : kToleranceOnePercent);
    }

    // Setting the band count re-evaluates at once, which recomputes the stored value that a click
    // applies next.
    if (fewDigits && nbAnneaux_ > 4) ChooseBandCount(4);
    if (!fewDigits && nbAnneaux_ == 4) ChooseBandCount(5);
}

}  // namespace barvohm
