// The calculator page: value entry, band count, band selectors, evaluated value and standard
// values, and the two arrangements of the band selectors.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <span>
#include <string_view>

#include "click_label.h"
#include "core/band_tables.h"
#include "entry_field.h"
#include "fonts.h"
#include "named.h"
#include "radio_group.h"
#include "swatch_combo_box.h"
#include "swatch_drawing.h"
#include "tform1.h"

namespace barvohm {
namespace {

constexpr QColor kNavy(0, 0, 128);

QGroupBox* groupBox(const char* name, const QString& caption, QWidget* page,
                    const QRect& geometry) {
    auto* box = named<QGroupBox>(name, caption, page);
    box->setGeometry(geometry);
    return box;
}

// For text with no fixed box: the label takes the size its caption needs in the given font. That
// happens once, here. Outside a layout a label does not grow with its text, so whoever sets a
// longer text later has to call adjustSize again.
template <typename Label = QLabel>
Label* sizedLabel(const char* name, const QString& caption, QWidget* parent, const QPoint& topLeft,
                  const QFont& font) {
    auto* label = named<Label>(name, caption, parent);
    // Plain text keeps Qt from guessing the format, so a caption holding something like a tag is
    // shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(topLeft);
    // Comes after the font is set, since the size is measured with it.
    label->adjustSize();
    return label;
}

QLabel* fixedLabel(const char* name, const QString& caption, QWidget* parent, const QRect& geometry,
                   Qt::Alignment alignment, const QFont& font) {
    auto* label = named<QLabel>(name, caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

// The onDrawItem handler goes to the selector when it is made, before it has items. The selector
// takes its place last.
SwatchComboBox* bandSelector(const char* name, DrawItemHandler onDrawItem,
                             std::span<const std::string_view> items, QWidget* parent,
                             const QRect& geometry) {
    auto* selector = named<SwatchComboBox>(name, onDrawItem, parent);
    // An item's index is its place in the table. describeControls uses the same index to look up
    // the colour name, so the item table and its name table must keep the same order, and the name
    // table must not be shorter.
    for (const std::string_view item : items) {
        // The length is passed along because a string_view need not end in a null character.
        selector->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    }
    selector->setGeometry(geometry);
    return selector;
}

}  // namespace

void TForm1::createCalculatorPage() {
    TabSheetRes = named<QWidget>("TabSheetRes");
    // The page is made without a parent; addTab gives it to PageControl1, which then owns it with
    // all that is placed on it.
    PageControl1->addTab(TabSheetRes, QStringLiteral("   Odpor   "));
    // The window's font as it stands now. Labels are measured with it below, so it has to be set
    // before this method runs.
    const QFont windowFont = font();
    const QFont columnFont = verdana(9);
    QFont resultFont = msSansSerif(16);
    resultFont.setBold(true);
    QFont descriptionFont = verdana(11);
    descriptionFont.setItalic(true);

    GroupBox4 = groupBox("GroupBox4", QStringLiteral(" Hodnota rezistoru  "), TabSheetRes,
                         {16, 8, 201, 49});
    // Each character the field reports goes to Edit1KeyPress, and its answer goes back to the
    // field.
    Edit1 = named<EntryField>(
        "Edit1", [this](char32_t typed) { return calculator_.Edit1KeyPress(typed); }, GroupBox4);
    // Positions count from the group box, not the page: with the box at 16, 8 the field's corner
    // lies at 32, 26 on the page.
    Edit1->setGeometry(16, 18, 81, 21);
    Label14 = sizedLabel("Label14", QStringLiteral(" Ohm"), GroupBox4, {100, 21}, windowFont);
    BoutonOK = named<QPushButton>("BoutonOK", QStringLiteral("OK"), GroupBox4);
    BoutonOK->setGeometry(144, 16, 43, 25);
    BoutonOK->setCursor(Qt::PointingHandCursor);
    BoutonOK->setFont(verdana(11));

    RadioGroupNbAnneaux =
        named<RadioGroup>("RadioGroupNbAnneaux", QStringLiteral("   Počet proužků  "),
                          QStringList{QStringLiteral("4"), QStringLiteral("5")}, 3, TabSheetRes);
    RadioGroupNbAnneaux->setGeometry(224, 8, 137, 49);
    // Items count from 0, so this selects the caption 4; index 1 is 5.
    RadioGroupNbAnneaux->setItemIndex(0);

    // Placed as for 5 bands; the start switches to 4.
    GroupBox3 = groupBox("GroupBox3", QStringLiteral("Vybrat barvy kódu     [Česky: ORKEN]"),
                         TabSheetRes, {16, 64, 345, 73});
    LabelAChiffres = fixedLabel("LabelAChiffres", QStringLiteral("Barevné pruhy kódování"),
                                GroupBox3, {8, 24, 185, 13}, Qt::AlignHCenter, columnFont);
    LabelAMultipl = fixedLabel("LabelAMultipl", QStringLiteral("  Násobitel   "), GroupBox3,
                               {192, 24, 81, 13}, Qt::AlignHCenter, columnFont);
    LabelAToler = fixedLabel("LabelAToler", QStringLiteral(" Tolerance"), GroupBox3,
                             {272, 24, 65, 13}, Qt::AlignHCenter, columnFont);
    // The three digit selectors share one item table and one drawing handler, so the same index
    // stands for the same entry in each.
    ComboBoxChiffre1 = bandSelector("ComboBoxChiffre1", ComboBoxChiffreCouleurs, ItemsChiffre,
                                    GroupBox3, {8, 40, 57, 22});
    ComboBoxChiffre2 = bandSelector("ComboBoxChiffre2", ComboBoxChiffreCouleurs, ItemsChiffre,
                                    GroupBox3, {72, 40, 57, 22});
    ComboBoxChiffre3 = bandSelector("ComboBoxChiffre3", ComboBoxChiffreCouleurs, ItemsChiffre,
                                    GroupBox3, {136, 40, 57, 22});
    ComboBoxMultipl = bandSelector("ComboBoxMultipl", ComboBoxMultiplDrawItem, ItemsMultipl,
                                   GroupBox3, {200, 40, 65, 22});
    ComboBoxTolerance = bandSelector("ComboBoxTolerance", ComboBoxToleranceDrawItem, ItemsToler,
                                     GroupBox3, {272, 40, 65, 22});

    GroupBox2 =
        groupBox("GroupBox2", QStringLiteral("Vyhodnoceno"), TabSheetRes, {16, 144, 185, 105});
    Label2 =
        sizedLabel("Label2", QStringLiteral("Hodnota (Ohm) :"), GroupBox2, {16, 24}, windowFont);
    LabelValeur =
        sizedLabel("LabelValeur", QStringLiteral("???"), GroupBox2, {115, 21}, resultFont);
    Label10 =
        sizedLabel("Label10", QStringLiteral(" Tolerance : "), GroupBox2, {16, 48}, windowFont);
    LabelTolerance =
        sizedLabel("LabelTolerance", QStringLiteral("???"), GroupBox2, {88, 45}, resultFont);
    // A fixed box, as the colour names can need more than one line. It starts at 70 and is 35
    // high, so it ends at 105, the bottom edge of the group; text that wraps beyond that is cut
    // off.
    LabelCouleurs = fixedLabel("LabelCouleurs", QStringLiteral("????"), GroupBox2,
                               {16, 70, 153, 35}, Qt::AlignLeft | Qt::AlignTop, descriptionFont);
    LabelCouleurs->setWordWrap(true);

    GroupBox1 = groupBox("GroupBox1", QStringLiteral("  Hodnoty dle IEC 63  "), TabSheetRes,
                         {208, 144, 153, 105});
    // Right-aligned captions end at 16 + 64 = 80, and the values start at 87, which leaves a gap
    // of 7. Both columns use the same tops, 16 apart, so a row has to be moved in both.
    const auto serieLabel = [&](const char* name, const QString& caption, int top) {
        return fixedLabel(name, caption, GroupBox1, {16, top, 64, 13}, Qt::AlignRight, windowFont);
    };
    Label4 = serieLabel("Label4", QStringLiteral("Série E6 :"), 19);
    Label5 = serieLabel("Label5", QStringLiteral("Série E12 :"), 35);
    Label6 = serieLabel("Label6", QStringLiteral("Série E24 :"), 51);
    Label7 = serieLabel("Label7", QStringLiteral("Série E48 :"), 67);
    Label8 = serieLabel("Label8", QStringLiteral("Série E96 :"), 83);
    const auto valueLabel = [&](const char* name, int top) {
        auto* label =
            sizedLabel<ClickLabel>(name, QStringLiteral("???"), GroupBox1, {87, top}, verdana(11));
        label->setInk(kNavy);
        label->setCursor(Qt::PointingHandCursor);
        return label;
    };
    LabelValE6 = valueLabel("LabelValE6", 19);
    LabelValE12 = valueLabel("LabelValE12", 35);
    LabelValE24 = valueLabel("LabelValE24", 51);
    LabelValE48 = valueLabel("LabelValE48", 67);
    LabelValE96 = valueLabel("LabelValE96", 83);
}

// Any count other than 5 gives the four-band places. ComboBoxChiffre3 is neither moved nor hidden
// here: its place, 136 to 193, overlaps the four-band places of the second digit (98 to 155) and
// the multiplier (174 to 239), so it must not be visible with four bands.
void TForm1::arrangeBands(int bandCount) {
    const bool five = bandCount == 5;
    // Only the left edges move, and the width of the digits' column label.
    ComboBoxChiffre1->move(five ? 8 : 24, ComboBoxChiffre1->y());
    ComboBoxChiffre2->move(five ? 72 : 98, ComboBoxChiffre2->y());
    ComboBoxMultipl->move(five ? 200 : 174, ComboBoxMultipl->y());
    ComboBoxTolerance->move(five ? 272 : 256, ComboBoxTolerance->y());
    // The caption is centred over the digit selectors, so its width follows them. With five bands
    // it spans 8 to 193, the right edge of the third; with four, 24 to 153, close to the second's
    // edge at 155.
    LabelAChiffres->setGeometry(five ? 8 : 24, LabelAChiffres->y(), five ? 185 : 129,
                                LabelAChiffres->height());
    LabelAMultipl->move(five ? 192 : 168, LabelAMultipl->y());
    LabelAToler->move(five ? 272 : 256, LabelAToler->y());
}

}  // namespace barvohm
