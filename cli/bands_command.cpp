/*
 * Reads a resistor's colours by setting them on the calculator behind the window and copying back
 * what it shows. evaluate splits the input into words, has readBandWords turn them into positions,
 * picks these on the calculation, then reads bands, value, tolerance and standard values into the
 * record. The calculation works with 4 or 5 bands and the window's shorter tables, so the record
 * is patched afterwards for 3 or 6 bands and for colours past those tables. start has to run
 * before evaluate, because it creates the calculation.
 */
#include "bands_command.h"

#include <CLI/App.hpp>
#include <algorithm>
#include <span>

#include "band_words.h"
#include "colour_words.h"
#include "core/band_tables.h"
#include "core/colour_code.h"

namespace barvohm::cli {
namespace {

// The words are views into text and last only as long as its characters do. A run of blanks
// separates like a single one, and a text of nothing but blanks gives no words.
void splitWords(std::string_view text, std::vector<std::string_view>& words) {
    words.clear();
    constexpr std::string_view kBlanks = " \t";
    for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        // The last word has no blank after it, so the search gives npos; cut to the text's size,
        // it yields the right length and lets the next search end the loop.
        const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
}

// The window's 4-band record read as three bands: no tolerance band, so ±20 %.
void withoutToleranceBand(Record& record) {
    // Takes the last band for the tolerance, so nothing may have been added after it.
    record.bands.pop_back();
    record.tolerance = kNoToleranceBandText;
}

void withTemperatureCoefficient(int colour, Record& record) {
    const std::string_view czech = NomChiffre[static_cast<std::size_t>(colour)];
    record.bands.push_back({colour, temperatureCoefficientText(colour), czech, englishName(czech)});
    record.temperatureCoefficient = temperatureCoefficientPpm(colour);
}

// A colour that the window's selectors lack, in place of the one the window was given for it.
void withIecColour(std::size_t band, int position, std::span<const std::string_view> items,
                   std::span<const std::string_view> names, Record& record) {
    const auto entry = static_cast<std::size_t>(position);
    record.bands[band] = {position, items[entry], names[entry], englishName(names[entry])};
}

// The window's code that shows the same digits, multiplier and tolerance.
int windowBandCount(int bandCount) {
    return bandCount == kFewestBands ? 4 : bandCount == kMostBands ? 5 : bandCount;
}

}  // namespace

BandsCommand::BandsCommand(CLI::App& program)
    : Command(program.add_subcommand(
          "bands", "What the window shows for the colours of a resistor's bands")) {
    subcommand()
        .add_option("COLOURS", colours_,
                    "C1 C2 [C3] MULT [TOL [TC]]: English or Czech names or digits; - reads one "
                    "resistor a line")
        ->required();
    addBandCountOption(bandCount_,
                       "The band count: 5 reads four colours as C1 C2 C3 MULT, 4 reads three as "
                       "the 4-band code without its tolerance",
                       {kFewestBands, 4, 5, kMostBands});
}

std::string BandsCommand::argument() const {
    std::string joined;
    for (const std::string& colour : colours_) {
        if (!joined.empty()) joined += ' ';
        joined += colour;
    }
    return joined;
}

void BandsCommand::start(char32_t decimalSeparator) {
    calculation_.emplace(decimalSeparator);
}

void BandsCommand::evaluate(std::string_view input, Record& record) {
    splitWords(input, words_);
    // A bandCount_ of 0 is passed as no count, which leaves the number of words to decide.
    const auto read =
        readBandWords(words_, bandCount_ != 0 ? std::optional(bandCount_) : std::nullopt);
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        record.refusal = *refusal;
        return;
    }
    const auto& bands = std::get<BandWords>(read);
    // Beyond the window's tables, a multiplier is its last and the powers of ten past it, and a
    // tolerance replaces the window's in what is read.
    const int extraExponent = std::max(0, bands.multiplier - (kMultiplierCount - 1));
    const bool iecTolerance = bands.tolerance && *bands.tolerance >= kToleranceCount;
    // A multiplier two places past the window's last gives an extraExponent of 2: the selector
    // stays on its last entry and the readings below are scaled by 100. A tolerance that is
    // missing or past the window's table is stood in for by the start tolerance.
    calculation_->chooseBands(
        windowBandCount(bands.bandCount),
        {bands.digit1, bands.digit2, bands.digit3, bands.multiplier - extraExponent},
        iecTolerance ? calculation_->startTolerance()
                     : bands.tolerance.value_or(calculation_->startTolerance()));
    calculation_->readBands(record);
    calculation_->readValue(record, extraExponent);
    calculation_->readCaptions(record);
    calculation_->readStandardValues(series_, record, extraExponent);
    // Multiplier and tolerance are the last two bands here, so this is 2 for four bands and 3 for
    // five. It must be taken before a band is removed or added below.
    const std::size_t multiplierBand = record.bands.size() - 2;
    if (extraExponent > 0) {
        withIecColour(multiplierBand, bands.multiplier, IecMultiplierItems, IecMultiplierNames,
                      record);
    }
    if (iecTolerance) {
        withIecColour(multiplierBand + 1, *bands.tolerance, IecToleranceItems, IecToleranceNames,
                      record);
        record.tolerance = IecToleranceItems[static_cast<std::size_t>(*bands.tolerance)];
    }
    if (bands.bandCount == kFewestBands) withoutToleranceBand(record);
    if (bands.temperatureCoefficient)
        withTemperatureCoefficient(*bands.temperatureCoefficient, record);
}

}  // namespace barvohm::cli
