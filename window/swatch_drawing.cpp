/*
 * Paints one item of a band selector: the rectangle filled with the band's colour, then the label
 * over it. The three handlers differ in their colour tables, label and text position, and all end
 * in drawSwatch. The item index is also the table index, unchecked, so a selector's items must
 * stand in the order of its tables.
 */
#include "swatch_drawing.h"

#include <QComboBox>
#include <QPainter>
#include <cstddef>

namespace barvohm {
namespace {

constexpr int kDigitTextX = 14;
constexpr int kItemTextX = 3;

// The pen and font stay changed on the canvas, so the selector and its list delegate save and
// restore it around each call.
void drawSwatch(QPainter& canvas, const QRect& rect, ColourValue fill, ColourValue textColour,
                const QString& text, int textX, bool selected) {
    canvas.fillRect(rect, shown(fill));
    canvas.setPen(shown(textColour));
    QFont font = canvas.font();
    font.setBold(selected);
    canvas.setFont(font);
    // textX is not added to the rectangle's left edge: in a field starting at x = 3, a digit at 14
    // stands 11 pixels in.
    const QRect textArea(QPoint(textX, rect.top()), rect.bottomRight());
    canvas.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

}  // namespace

QColor shown(ColourValue colour) {
    return QColor(QRgb{displayedRgb(colour)});
}

void ComboBoxChiffreCouleurs(QComboBox*, QPainter& canvas, int index, const QRect& rect,
                             bool selected) {
    const auto entry = static_cast<std::size_t>(index);
    drawSwatch(canvas, rect, CouleurChiffre[entry], TexteChiffre[entry], QString::number(index),
               kDigitTextX, selected);
}

void ComboBoxMultiplDrawItem(QComboBox* control, QPainter& canvas, int index, const QRect& rect,
                             bool selected) {
    const auto entry = static_cast<std::size_t>(index);
    drawSwatch(canvas, rect, CouleurMultipl[entry], TexteMultipl[entry], control->itemText(index),
               kItemTextX, selected);
}

void ComboBoxToleranceDrawItem(QComboBox* control, QPainter& canvas, int index, const QRect& rect,
                               bool selected) {
    const auto entry = static_cast<std::size_t>(index);
    drawSwatch(canvas, rect, CouleurToler[entry], TexteToler[entry], control->itemText(index),
               kItemTextX, selected);
}

}  // namespace barvohm
