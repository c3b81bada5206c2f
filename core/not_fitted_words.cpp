#include "not_fitted_words.h"

#include <algorithm>
#include <string>

#include "ascii_text.h"

namespace barvohm {
namespace {

// The word in small ASCII letters without dots and a closing "!": "D.N.P." is "dnp". Words with a
// digit stay as they are, so that no number loses its decimal point.
std::string markerForm(std::string_view word) {
    if (std::any_of(word.begin(), word.end(), isDigit)) return std::string(word);
    std::string form;
    for (const char c : word) {
        if (c != '.') form += lowerAscii(c);
    }
    while (!form.empty() && form.back() == '!') form.pop_back();
    return form;
}

constexpr std::string_view kMarkers[] = {
    // English: do not place, fit, install, mount; not fitted, installed, connected; no stuff.
    "dnp", "dnf", "dni", "dnm", "nf", "np", "na", "n/a", "nc", "ni", "nm", "nostuff", "nopop",
    "unpopulated", "unfitted",
    // German: nicht bestückt, unbestückt.
    "nb", "unbestückt", "unbestueckt",
    // Czech: do not fit, not fitted.
    "neosazovat", "neosazeno", "neosazen", "neosazený", "neosadit",
    // Polish: not fitted.
    "niemontowany", "nieobsadzony"};

// English "not fitted", and after "do": "do not populate".
constexpr std::string_view kAfterNot[] = {
    "fitted",   "populated", "placed", "mounted", "stuffed", "installed", "assembled", "fit",
    "populate", "place",     "mount",  "stuff",   "install", "assemble",  "used"};
// English "no stuff", Spanish "no montar".
constexpr std::string_view kAfterNo[] = {"stuff",   "pop",    "montar",   "montado",
                                         "montada", "poblar", "instalar", "instalado"};
// German "nicht bestücken".
constexpr std::string_view kAfterNicht[] = {"bestücken", "bestückt", "bestuecken", "bestueckt",
                                            "montieren", "montiert", "einbauen",   "eingebaut"};
// French "non monté", Italian "non montare".
constexpr std::string_view kAfterNon[] = {
    "monté",  "montée",  "monte",   "montee",  "câblé",    "cablé",    "cable",     "équipé",
    "equipe", "montare", "montato", "montata", "popolare", "popolato", "installato"};
// French "ne pas monter".
constexpr std::string_view kAfterNePas[] = {"monter", "câbler", "cabler", "placer", "équiper"};
// Polish "nie montować".
constexpr std::string_view kAfterNie[] = {"montować", "montowac", "montowany", "montowana",
                                          "obsadzać", "obsadzac", "lutować",   "lutowac"};
// Spanish "sin montar".
constexpr std::string_view kAfterSin[] = {"montar", "montado"};

// A first word and the words that may follow it.
struct Phrase {
    std::string_view first;
    std::span<const std::string_view> next;
};

constexpr Phrase kPhrases[] = {{"not", kAfterNot}, {"no", kAfterNo},   {"nicht", kAfterNicht},
                               {"non", kAfterNon}, {"nie", kAfterNie}, {"sin", kAfterSin}};

bool isAnyOf(std::string_view form, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), form) != words.end();
}

}  // namespace

bool isNotFittedMarker(std::string_view word) {
    return isAnyOf(markerForm(word), kMarkers);
}

std::size_t notFittedPhraseLength(std::span<const std::string_view> words) {
    if (words.size() < 2) return 0;
    const std::string first = markerForm(words[0]);
    const std::string second = markerForm(words[1]);
    if (words.size() >= 3 && first == "do" && second == "not") {
        return isAnyOf(markerForm(words[2]), kAfterNot) ? 3 : 0;
    }
    if (words.size() >= 3 && first == "ne" && second == "pas") {
        return isAnyOf(markerForm(words[2]), kAfterNePas) ? 3 : 0;
    }
    for (const Phrase& phrase : kPhrases) {
        if (first == phrase.first && isAnyOf(second, phrase.next)) return 2;
    }
    return 0;
}

}  // namespace barvohm
