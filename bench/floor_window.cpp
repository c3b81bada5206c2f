/*
 * Builds a window of ordinary Qt controls at fixed places, with no signals connected and no logic
 * behind them. floorWindow() creates the window, then the tab pages, then the group boxes and what
 * they contain, and hands the finished but still hidden window to its caller. The controls hang in
 * one tree of parents, so destroying the window frees them all. Two helpers supply the fonts and
 * the placed labels.
 */
#include "floor_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace barvohm {
namespace {

// The family that the program's fonts resolve to here, asked for directly.
QFont dejaVuSans(int pixelSize, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, not points, keeps the text the same size whatever the screen's resolution,
    // which the fixed coordinates below rely on.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The font is set before adjustSize(), because the label's size is computed from it. The parent
// owns the label, so callers may ignore the result.
QLabel* label(const QString& text, QWidget* parent, const QPoint& topLeft, const QFont& font) {
    auto* result = new QLabel(text, parent);
    result->setFont(font);
    result->move(topLeft);
    result->adjustSize();
    return result;
}

}  // namespace

std::unique_ptr<QWidget> floorWindow() {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Floor"));
    // Set before the controls are made: they inherit it, and the labels below read it back through
    // window->font().
    window->setFont(dejaVuSans(11));
    // startup_bench.cpp compares this size with its kFormSize and refuses to time a window that
    // differs.
    window->setFixedSize(403, 338);

    auto* pages = new QTabWidget(window.get());
    pages->setGeometry(8, 8, 385, 289);
    // Created without a parent, since addTab() hands the page over to the tab widget.
    auto* first = new QWidget;
    auto* second = new QWidget;
    pages->addTab(first, QStringLiteral("   Odpor   "));
    pages->addTab(second, QStringLiteral(" Čti"));
    pages->addTab(new QWidget, QStringLiteral("&O Barvohmu"));

    auto* entry = new QGroupBox(QStringLiteral(" Hodnota rezistoru  "), first);
    // Coordinates are relative to the parent: here the page, and for the controls inside, this
    // group box.
    entry->setGeometry(16, 8, 201, 49);
    (new QLineEdit(entry))->setGeometry(16, 18, 81, 21);
    label(QStringLiteral(" Ohm"), entry, {100, 21}, window->font());
    (new QPushButton(QStringLiteral("OK"), entry))->setGeometry(144, 16, 43, 25);

    auto* count = new QGroupBox(QStringLiteral("   Počet proužků  "), first);
    count->setGeometry(224, 8, 137, 49);
    (new QRadioButton(QStringLiteral("4"), count))->setGeometry(8, 20, 40, 19);
    (new QRadioButton(QStringLiteral("5"), count))->setGeometry(52, 20, 40, 19);

    auto* bands = new QGroupBox(QStringLiteral("Vybrat barvy kódu     [Česky: ORKEN]"), first);
    bands->setGeometry(16, 64, 345, 73);
    label(QStringLiteral("Barevné pruhy kódování"), bands, {24, 24}, dejaVuSans(9));
    label(QStringLiteral("  Násobitel   "), bands, {168, 24}, dejaVuSans(9));
    label(QStringLiteral(" Tolerance"), bands, {256, 24}, dejaVuSans(9));
    const int lefts[] = {24, 98, 136, 174, 256};
    for (int left : lefts) {
        auto* list = new QComboBox(bands);
        // Ten entries for each list, "0" to "9".
        for (int item = 0; item < 10; ++item) list->addItem(QString::number(item));
        list->setGeometry(left, 40, 57, 22);
    }

    auto* result = new QGroupBox(QStringLiteral("Vyhodnoceno"), first);
    result->setGeometry(16, 144, 185, 105);
    label(QStringLiteral("Hodnota (Ohm) :"), result, {16, 24}, window->font());
    label(QStringLiteral("0"), result, {115, 21}, dejaVuSans(16, true));
    label(QStringLiteral(" Tolerance : "), result, {16, 48}, window->font());
    label(QStringLiteral("5 %"), result, {88, 45}, dejaVuSans(16, true));
    label(QStringLiteral("černá, černá, hnědá, zlatá"), result, {16, 70},
          dejaVuSans(11, false, true));

    auto* standard = new QGroupBox(QStringLiteral("  Hodnoty dle IEC 63  "), first);
    standard->setGeometry(208, 144, 153, 105);
    // Shifting 6 left by the row gives 6, 12, 24, 48 and 96 for the series names. The rows are 16
    // pixels apart, from 19 down to 83.
    for (int row = 0; row < 5; ++row) {
        label(QStringLiteral("Série E%1 :").arg(6 << row), standard, {16, 19 + 16 * row},
              window->font());
        label(QStringLiteral("0"), standard, {87, 19 + 16 * row}, window->font());
    }

    auto* text = new QPlainTextEdit(QStringLiteral("Aide"), second);
    text->setReadOnly(true);
    text->setGeometry(8, 8, 361, 249);

    (new QPushButton(QStringLiteral("< Skryj >"), window.get()))->setGeometry(176, 304, 105, 25);
    (new QPushButton(QStringLiteral(" &Konec "), window.get()))->setGeometry(288, 304, 105, 25);
    return window;
}

}  // namespace barvohm
