#include "swatch_drawing.h"

#include <QComboBox>
#include <QPainter>

namespace barvohm {
namespace {

constexpr int kDigitTextX = 14;
constexpr int kItemTextX = 3;

void drawSwatch(QPainter& canvas, const QRect& rect, ColourValue fill, ColourValue textColour,
                const QString& text, int textX, bool selected) {
    canvas.fillRect(rect, shown(fill));
    canvas.setPen(shown(textColour));
    QFont font = canvas.font();
    font.setBold(selected);
    canvas.setFont(font);
    const QRect textArea(QPoint(textX, rect.top()), rect.bottomRight());
    canvas.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

}  // namespace

QColor shown(ColourValue colour) {
    return QColor(QRgb{displayedRgb(colour)});
}

void ComboBoxChiffreCouleurs(QComboBox*, QPainter& canvas, int index, const QRect& rect,
                             bool selected) {
    drawSwatch(canvas, rect, CouleurChiffre[index], TexteChiffre[index], QString::number(index),
               kDigitTextX, selected);
}

void ComboBoxMultiplDrawItem(QComboBox* control, QPainter& canvas, int index, const QRect& rect,
                             bool selected) {
    drawSwatch(canvas, rect, CouleurMultipl[index], TexteMultipl[index], control->itemText(index),
               kItemTextX, selected);
}

void ComboBoxToleranceDrawItem(QComboBox* control, QPainter& canvas, int index, const QRect& rect,
                               bool selected) {
    drawSwatch(canvas, rect, CouleurToler[index], TexteToler[index], control->itemText(index),
               kItemTextX, selected);
}

}  // namespace barvohm
