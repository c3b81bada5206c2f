/*
 * Drives the calculator as a user would and copies its state into records. The choose, enter and
 * apply methods change the selectors or the value in view_, and the read methods then report that
 * state without changing it, so an action has to come before its readings. Actions that can be
 * refused clear the view's events first and afterwards look for a message. Scaling by an extra
 * exponent happens only in the readings, never in the calculator.
 */
#include "calculation.h"

#include <algorithm>
#include <cstddef>

#include "colour_words.h"
#include "core/ascii_text.h"
#include "core/band_tables.h"
#include "core/entry_messages.h"
#include "core/field_value.h"
#include "core/utf8.h"
#include "exact_values.h"

namespace barvohm::cli {
namespace {

// Turns the message shown into a fixed code; a text other than the two limit messages counts as
// invalid.
std::string_view refusalCode(std::string_view message) {
    if (message == kBelowMinimum) return "below_minimum";
    if (message == kAboveMaximum) return "above_maximum";
    return "invalid";
}

}  // namespace

// FormCreate has to run before the tolerance is read, as it sets up the start state that
// startTolerance_ remembers for later calls.
Calculation::Calculation(char32_t separator) : view_(separator), separator_(utf8(separator)) {
    calculator_.FormCreate();
    startTolerance_ = view_.selectedIndex(Selector::ComboBoxTolerance);
}

void Calculation::chooseTolerance(int position) {
    view_.setSelectedIndex(Selector::ComboBoxTolerance, position);
    calculator_.CalculValeur();
}

// The value is worked out once, after the last pick, so no half-set combination of bands is
// evaluated.
void Calculation::chooseBands(int bandCount, const BandPositions& bands, int tolerance) {
    chooseBandCount(bandCount);
    view_.setSelectedIndex(Selector::ComboBoxChiffre1, bands.d1);
    view_.setSelectedIndex(Selector::ComboBoxChiffre2, bands.d2);
    view_.setSelectedIndex(Selector::ComboBoxChiffre3, bands.d3);
    view_.setSelectedIndex(Selector::ComboBoxMultipl, bands.multiplier);
    view_.setSelectedIndex(Selector::ComboBoxTolerance, tolerance);
    calculator_.CalculValeur();
}

std::optional<Refusal> Calculation::enterValue(std::string_view text) {
    if (auto refusal = type(text)) return refusal;
    // Cleared after the typing and before OK, so that a message found by refusal() comes from this
    // click and not from an earlier action.
    view_.clearEvents();
    calculator_.BoutonOKClick(typed_);
    return refusal();
}

std::optional<Refusal> Calculation::refusal() const {
    if (view_.messages.empty()) return std::nullopt;
    // If an action showed several messages, the last one is the refusal.
    const std::string& message = view_.messages.back();
    return Refusal{refusalCode(message), message};
}

std::variant<long double, Refusal> Calculation::readOhms(std::string_view text) {
    if (auto refusal = type(text)) return *refusal;
    if (const auto ohms = readFieldValue(typed_, separator_)) return *ohms;
    return Refusal{"invalid", std::string(kInvalidEntry)};
}

std::optional<Refusal> Calculation::type(std::string_view text) {
    // On a command line an empty text is a value left out, not the window's empty field.
    if (text.empty()) return Refusal{"empty", "no value given"};
    // Nor is a text without a digit before its exponent a value, where the window's field reads "K"
    // and ",E5" as 0.
    const std::string_view mantissa = text.substr(0, text.find_first_of("Ee"));
    // Without an e or E the whole text is searched. "E5" has an empty mantissa, for which none_of
    // is true, so it is refused as well.
    if (std::none_of(mantissa.begin(), mantissa.end(), isDigit)) {
        return Refusal{"invalid", std::string(kInvalidEntry)};
    }
    // The R notation of parts lists (4R7) is typed with the decimal mark in place of the R.
    const auto withPoint = rNotationWithPoint(text);
    // withPoint is declared outside the condition so that it lasts through the loop that reads
    // text.
    if (withPoint) text = *withPoint;
    // Keys that the field's filter maps become what it inserts; the others stay as if pasted,
    // for the OK action to judge, rather than vanish and change the value unseen.
    typed_.clear();
    for (const char key : text) {
        const auto code = static_cast<unsigned char>(key);
        // Bytes from 0x80 up are parts of a longer UTF-8 character and must not be judged as
        // single keys. The two bytes CE A9 of "Ω" both get 0 here and are appended unchanged.
        const char32_t inserted = code < 0x80 ? calculator_.Edit1KeyPress(code) : 0;
        if (inserted != 0 && inserted != code) {
            typed_ += utf8(inserted);
        } else {
            typed_ += key;
        }
    }
    return std::nullopt;
}

std::optional<Refusal> Calculation::applyValue(double ohms) {
    view_.clearEvents();
    calculator_.AppliquerValeur(ohms);
    return refusal();
}

// Appends in the order digits, multiplier, tolerance, which callers rely on when they count from
// the end. Each selector must have an entry selected, since its position is used as an index into
// the tables.
void Calculation::readBands(Record& record) const {
    const auto add = [&](int position, std::string_view item, std::string_view czech) {
        record.bands.push_back({position, item, czech, englishName(czech)});
    };
    const auto digit = [&](Selector selector) {
        const int d = view_.selectedIndex(selector);
        const auto entry = static_cast<std::size_t>(d);
        add(d, ItemsChiffre[entry], NomChiffre[entry]);
    };
    digit(Selector::ComboBoxChiffre1);
    digit(Selector::ComboBoxChiffre2);
    if (calculator_.NbAnneaux() > 4) digit(Selector::ComboBoxChiffre3);
    const int m = view_.selectedIndex(Selector::ComboBoxMultipl);
    add(m, ItemsMultipl[static_cast<std::size_t>(m)], NomMultipl[static_cast<std::size_t>(m)]);
    const int t = view_.selectedIndex(Selector::ComboBoxTolerance);
    add(t, ItemsToler[static_cast<std::size_t>(t)], NomToler[static_cast<std::size_t>(t)]);
}

// Works on a copy of the shown value: an extraExponent of 2 makes it 100 times as large while the
// window stays as it is. With 0 the caption is taken as it stands; otherwise the caption lacks the
// extra power and the text is written anew.
void Calculation::readValue(Record& record, int extraExponent) const {
    DecimalOhms shown = calculator_.ShownValue();
    shown.exponent += extraExponent;
    record.ohms = exactOhms(shown);
    record.valueText = extraExponent == 0 ? view_.caption(Caption::LabelValeur)
                                          : exactValue(shown, view_.decimalSeparator()).text;
}

void Calculation::readCaptions(Record& record) const {
    record.tolerance = view_.caption(Caption::LabelTolerance);
}

// Appends one entry for each series in the order given, so with a single series and a cleared
// record the first entry is its member. The member is found for the window's value and scaled by
// its decimal exponent, which leaves its digits untouched.
void Calculation::readStandardValues(std::span<const NamedSeries* const> series, Record& record,
                                     int extraExponent) const {
    for (const NamedSeries* s : series) {
        DecimalOhms member = calculator_.NearestStandardValue(s->table);
        member.exponent += extraExponent;
        Resistor nearest = exactValue(member, view_.decimalSeparator());
        record.standardValues.push_back({s->name, nearest.ohms, std::move(nearest.text)});
    }
}

}  // namespace barvohm::cli
