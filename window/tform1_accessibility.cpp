// What a screen reader says of each control that a user works with or reads: a name and a
// description in the interface's language. The labels that the calculator fills name themselves
// with their caption and value, and so announce each new value.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "click_label.h"
#include "contact.h"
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
}

}  // namespace barvohm
