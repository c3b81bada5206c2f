// The calculator over a window in memory, driven as a user drives the window, and the readings of
// what the window then shows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/calculator.h"
#include "core/memory_view.h"
#include "core/value_decomposition.h"
#include "record.h"
#include "series.h"

namespace barvohm::cli {

class Calculation {
  public:
    // The window created: the calculator in its start state.
    explicit Calculation(char32_t separator);
    Calculation(const Calculation&) = delete;
    Calculation& operator=(const Calculation&) = delete;

    // A click on the band-count radio group.
    void chooseBandCount(int bandCount) { calculator_.ChooseBandCount(bandCount); }
    // A pick in the tolerance selector.
    void chooseTolerance(int position);
    // Picks in every selector, evaluated once.
    void chooseBands(int bandCount, const BandPositions& bands, int tolerance);
    int startTolerance() const { return startTolerance_; }

    // The text typed into the field, key by key, and OK; the refusal if a message showed. An
    // empty text and one without a digit are refused; the R notation (4R7, R47) is typed with the
    // decimal mark.
    std::optional<Refusal> enterValue(std::string_view text);
    // The number that the text stands for, typed alike and read as the OK action reads it, but
    // without the window's limits, for what sets no bands.
    std::variant<long double, Refusal> readOhms(std::string_view text);

    // The value as the OK action and a click on a standard value hand it to AppliquerValeur; the
    // refusal if a message showed.
    std::optional<Refusal> applyValue(double ohms);
    // The tolerance and band count that a click on the series' standard value sets.
    void chooseBandsFor(Serie serie) { calculator_.ChooseBandsForSerie(serie); }

    void readBands(Record& record) const;
    // The value text and the exact number it shows; with an extra exponent, for a multiplier
    // beyond the window's last, the value 10^extraExponent times as large, written alike.
    void readValue(Record& record, int extraExponent = 0) const;
    // The tolerance text; the colour description is the bands' Czech names (writeColours).
    void readCaptions(Record& record) const;
    // The nearest members of each series; with an extra exponent, those of the value
    // 10^extraExponent times as large, which have the same digits.
    void readStandardValues(std::span<const NamedSeries* const> series, Record& record,
                            int extraExponent = 0) const;

  private:
    // Types the text into typed_, or refuses it.
    std::optional<Refusal> type(std::string_view text);

    // A refusal if the last action showed a message.
    std::optional<Refusal> refusal() const;

    MemoryView view_;
    Calculator calculator_{view_};
    std::string separator_;
    int startTolerance_;
    std::string typed_;
};

}  // namespace barvohm::cli
