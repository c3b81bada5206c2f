// The calculator state and its operations: the bands live in the window's selectors, the
// calculator keeps the band count, the last evaluated value and the last standard values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "calculator_view.h"
#include "decimal_ohms.h"
#include "standard_series.h"
#include "value_format.h"

namespace barvohm {

class Calculator {
  public:
    explicit Calculator(CalculatorView& view) : view_(view) {}

    // Start state: 4 bands black, black, brown, gold, evaluated.
    void FormCreate();
    void RadioGroupNbAnneauxChange();
    // A click on the band-count radio group, for 4 or 5 bands: only a different position runs
    // the band-count change, as the radio group raises its event only when it moves.
    void ChooseBandCount(int bandCount);
    void CalculValeur();
    double FacteurMultipl() const;

    // Keystroke filter of the entry field: returns the character to insert, 0 to swallow it.
    char32_t Edit1KeyPress(char32_t typed) const;
    // OK action on the field's text (UTF-8).
    void BoutonOKClick(const std::string& fieldText);
    void AppliquerValeur(double ohms);

    void LabelValE6Click() { applyStandardValue(Serie::E6); }
    void LabelValE12Click() { applyStandardValue(Serie::E12); }
    void LabelValE24Click() { applyStandardValue(Serie::E24); }
    void LabelValE48Click() { applyStandardValue(Serie::E48); }
    void LabelValE96Click() { applyStandardValue(Serie::E96); }

    // Sets the bands as a user's picks set them: the band count first, as a click on it does, then
    // each selector in view; on 4 bands the hidden third digit keeps its position. positions are
    // in the order of Selector, one for each band selector.
    void PickBands(int bandCount, std::span<const int> positions);

    // The tolerance and band count that a click on the series' standard value sets before it
    // applies the value: 4 bands for the two-digit series, 5 for the others.
    void ChooseBandsForSerie(Serie serie);

    int NbAnneaux() const { return nbAnneaux_; }
    long double Valeur() const { return valeur_; }
    double ValE(Serie serie) const { return standardValues_[static_cast<std::size_t>(serie)]; }
    // The value of the bands exactly, as LabelValeur shows it.
    DecimalOhms ShownValue() const;
    // The member of any series table nearest to the bands, on their scale, chosen as the window
    // chooses its five; 0 when the bands read 0.
    DecimalOhms NearestStandardValue(std::span<const int> table) const;

  private:
    // The digits as a number from 100 to 999 and the decimal shift that brought them there.
    struct NormalisedDigits {
        int value;
        int shift;
    };

    void CalculNormalisees();
    NormalisedDigits normalisedDigits() const;
    void applyStandardValue(Serie serie);
    // The selector's position as the view gives it, which must lie on the selector's table.
    int position(Selector selector) const;
    // The power of ten of the multiplier band.
    int multiplierExponent() const;
    // The value text of digits x 10^exponent ohms, as FormatValeur writes it.
    ValueText valueText(std::int64_t digits, int exponent) const;

    CalculatorView& view_;
    int nbAnneaux_ = 5;
    long double valeur_ = 0;
    std::array<double, kSerieCount> standardValues_{};
};

}  // namespace barvohm
