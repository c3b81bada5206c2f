// What a screen reader says of each control that a user works with or reads: a name and a
// description in the interface's language. The labels that the calculator fills name themselves
// with their caption and value, and so announce each new value. Each item of a band selector is
// spoken with its colour, named in full where the window shows it shortened.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "accessible_controls.h"
#include "click_label.h"
#include "contact.h"
#include "core/band_tables.h"
#include "entry_field.h"
#include "picture.h"
#include "radio_group.h"
#include "swatch_combo_box.h"
#include "tform1.h"

namespace barvohm {
namespace {

using namespace Qt::StringLiterals;

void describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// The colour names as the bands show them, shortened to fit, and in full.
QString fullColourName(std::string_view shown) {
    static const std::pair<std::string_view, const char16_t*> names[] = {
        {"čern", u"černá"},  {"hnědá", u"hnědá"}, {"rudá", u"rudá"},       {"oranžo", u"oranžová"},
        {"žlutá", u"žlutá"}, {"zele", u"zelená"}, {"modr", u"modrá"},      {"fialov", u"fialová"},
        {"šedá", u"šedá"},   {"bílá", u"bílá"},   {"stříbr", u"stříbrná"}, {"zl", u"zlatá"}};
    const QString key = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
    for (const auto& [shortened, full] : names) {
        if (QString::fromUtf8(shortened.data(), static_cast<qsizetype>(shortened.size())) ==
            key.trimmed()) {
            return QString::fromUtf16(full);
        }
    }
    qFatal("no full name for the colour %s", qPrintable(key));
}

template <std::size_t count>
void speakColours(QComboBox* selector, const std::array<std::string_view, count>& colours) {
    for (int index = 0; index < selector->count(); ++index) {
        selector->setItemData(index,
                              selector->itemText(index) + u", "_s +
                                  fullColourName(colours.at(static_cast<std::size_t>(index))),
                              Qt::AccessibleTextRole);
    }
}

}  // namespace

void TForm1::describeControls() {
    describe(PageControl1, u"Stránky"_s, u"Výpočet odporu, nápověda a o programu"_s);
    describe(Edit1, u"Hodnota rezistoru"_s,
             u"Hodnota v ohmech, například 4,7K nebo 2M2; Enter nastaví barvy pruhů"_s);
    describe(BoutonOK, u"OK"_s, u"Nastaví barvy pruhů podle zadané hodnoty"_s);
    describe(RadioGroupNbAnneaux->item(0), u"4 proužky"_s, u"Rezistor se čtyřmi proužky"_s);
    describe(RadioGroupNbAnneaux->item(1), u"5 proužků"_s, u"Rezistor s pěti proužky"_s);
    describe(ComboBoxChiffre1, u"1. pruh"_s, u"Barva prvního pruhu: první číslice hodnoty"_s);
    describe(ComboBoxChiffre2, u"2. pruh"_s, u"Barva druhého pruhu: druhá číslice hodnoty"_s);
    describe(ComboBoxChiffre3, u"3. pruh"_s,
             u"Barva třetího pruhu: třetí číslice hodnoty, jen u pěti proužků"_s);
    describe(ComboBoxMultipl, u"Násobitel"_s, u"Barva pruhu násobitele"_s);
    describe(ComboBoxTolerance, u"Tolerance"_s, u"Barva pruhu tolerance"_s);
    for (QComboBox* digit : {ComboBoxChiffre1, ComboBoxChiffre2, ComboBoxChiffre3}) {
        speakColours(digit, NomChiffre);
    }
    speakColours(ComboBoxMultipl, NomMultipl);
    speakColours(ComboBoxTolerance, NomToler);
    // Some platforms name a drop-down list by its value and take its label from the label that
    // names it as its buddy: the column captions above these two do.
    LabelAMultipl->setBuddy(ComboBoxMultipl);
    LabelAToler->setBuddy(ComboBoxTolerance);
    LabelValeur->setAccessibleDescription(u"Hodnota odporu podle barev pruhů"_s);
    LabelTolerance->setAccessibleDescription(u"Tolerance podle barvy jejího pruhu"_s);
    LabelCouleurs->setAccessibleDescription(u"Názvy barev pruhů v jejich pořadí"_s);
    const std::pair<ClickLabel*, QString> standardValues[] = {{LabelValE6, u"E6"_s},
                                                              {LabelValE12, u"E12"_s},
                                                              {LabelValE24, u"E24"_s},
                                                              {LabelValE48, u"E48"_s},
                                                              {LabelValE96, u"E96"_s}};
    for (const auto& [label, series] : standardValues) {
        // Choosing one applies it: an action, not a place to go.
        label->setAccessibleRole(QAccessible::Button);
        label->setAccessibleDescription(
            u"Nejbližší normalizovaná hodnota řady %1; Enter nebo mezerník ji použije"_s.arg(
                series));
    }
    describe(MemoAide, u"Nápověda"_s, u"Návod k programu ve francouzštině"_s);
    describe(Image1, u"Barvohm"_s, u"Ikona programu: rezistor s barevnými pruhy"_s);
    describe(LabelMail, u"E-mail: "_s + AdresseMail,
             u"Otevře poštovní program; Enter nebo mezerník"_s);
    describe(LabelWeb, u"Webová stránka: "_s + AdresseWeb,
             u"Otevře stránku v prohlížeči; Enter nebo mezerník"_s);
    describe(BoutonReduire, u"Skryj"_s,
             u"Skryje okno do oznamovací oblasti, odkud je vrátí ikona programu"_s);
    describe(BoutonQuitter, u"Konec"_s, u"Zavře okno a ukončí program"_s);
    hideFromAssistiveTools(ImageIcone);
    hideFromAssistiveTools(Label11);
    nameCaptionsTrimmed(this);
}

}  // namespace barvohm
