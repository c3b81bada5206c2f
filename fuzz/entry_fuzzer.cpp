// Pasted field texts through the OK action. Input: one byte for the band count and the decimal
// separator, then the field's text. After every input either a message was shown and nothing
// changed, or every band lies within its table and the captions are those that a fresh evaluation
// of the positions writes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "band_states.h"

namespace {

using barvohm::Caption;
using barvohm::Selector;
using barvohm::testing::CalculatorFixture;
using barvohm::testing::freshCaptions;
using barvohm::testing::stateOf;

// Indexed by (byte >> 1) % 3 of the first byte, whose lowest bit picks 5 bands: a seed begins
// with ',' or '.' for 4 bands and '-' or '/' for 5 bands with that separator.
constexpr char32_t kSeparators[] = {U'\u066B', U',', U'.'};

[[noreturn]] void fail(const std::string& text, const char* why) {
    std::fprintf(stderr, "entry \"%s\": %s\n", text.c_str(), why);
    std::abort();
}

bool withinTables(const CalculatorFixture& f) {
    const auto within = [&](Selector selector, int count) {
        const int position = f.at(selector);
        return position >= 0 && position < count;
    };
    return within(Selector::ComboBoxChiffre1, barvohm::kDigitCount) &&
           within(Selector::ComboBoxChiffre2, barvohm::kDigitCount) &&
           within(Selector::ComboBoxChiffre3, barvohm::kDigitCount) &&
           within(Selector::ComboBoxMultipl, barvohm::kMultiplierCount) &&
           within(Selector::ComboBoxTolerance, barvohm::kToleranceCount) &&
           within(Selector::RadioGroupNbAnneaux, 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    CalculatorFixture f;
    f.view.separator = kSeparators[(data[0] >> 1) % 3];
    // Every band away from the start state, so that a refusal which moved one is seen.
    f.setBands(4 + (data[0] & 1), {4, 7, 5}, 4, 2);
    const auto positionsBefore = f.view.positions();
    const auto captionsBefore = f.view.captions();
    const long double valeurBefore = f.calculator.Valeur();

    f.calculator.BoutonOKClick(text);

    if (!f.view.messages.empty()) {
        if (f.view.messages.size() != 1) fail(text, "more than one message");
        if (f.view.positions() != positionsBefore) fail(text, "a refused entry moved a band");
        if (f.view.captions() != captionsBefore) fail(text, "a refused entry changed a caption");
        if (f.calculator.Valeur() != valeurBefore) fail(text, "a refused entry changed the value");
        return 0;
    }
    if (!withinTables(f)) fail(text, "a band lies outside its table");
    if (f.calculator.NbAnneaux() != f.at(Selector::RadioGroupNbAnneaux) + 4) {
        fail(text, "the band count disagrees with its selector");
    }
    if (f.view.captions() != freshCaptions(stateOf(f), f.view.separator)) {
        fail(text, "the captions differ from a fresh evaluation of the bands");
    }
    return 0;
}
