#include "bands_command.h"

#include "band_words.h"

namespace barvohm::cli {
namespace {

void splitWords(std::string_view text, std::vector<std::string_view>& words) {
    words.clear();
    constexpr std::string_view kBlanks = " \t";
    for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
}

}  // namespace

BandsCommand::BandsCommand(CLI::App& program)
    : Command(program.add_subcommand(
          "bands", "What the window shows for the colours of a resistor's bands")) {
    subcommand()
        .add_option("COLOURS", colours_,
                    "C1 C2 [C3] MULT [TOL]: English or Czech names or digits; - reads one "
                    "resistor a line")
        ->required();
    addBandCountOption(bandCount_, "The band count, to read four colours as C1 C2 C3 MULT (5)");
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
    const auto read =
        readBandWords(words_, bandCount_ != 0 ? std::optional(bandCount_) : std::nullopt);
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        record.refusal = *refusal;
        return;
    }
    const auto& bands = std::get<BandWords>(read);
    calculation_->chooseBands({bands.bandCount, bands.digit1, bands.digit2, bands.digit3,
                               bands.multiplier,
                               bands.tolerance.value_or(calculation_->startTolerance())});
    calculation_->readBands(record);
    calculation_->readValue(record);
    calculation_->readCaptions(record);
    calculation_->readStandardValues(series_, record);
}

}  // namespace barvohm::cli
