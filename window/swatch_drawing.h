// The item-drawing handlers of the five band selectors: a swatch in the band's colour, labelled in
// the band's text colour, bold when drawn selected.
#pragma once

#include <QColor>

#include "core/band_tables.h"

class QComboBox;
class QPainter;
class QRect;

namespace barvohm {

// A band table's colour as the screen shows it.
QColor shown(ColourValue colour);

// ComboBoxChiffre1 to ComboBoxChiffre3: the digit at x = 14.
void ComboBoxChiffreCouleurs(QComboBox* control, QPainter& canvas, int index, const QRect& rect,
                             bool selected);
// ComboBoxMultipl: its item text at x = 3.
void ComboBoxMultiplDrawItem(QComboBox* control, QPainter& canvas, int index, const QRect& rect,
                             bool selected);
// ComboBoxTolerance: its item text at x = 3.
void ComboBoxToleranceDrawItem(QComboBox* control, QPainter& canvas, int index, const QRect& rect,
                               bool selected);

}  // namespace barvohm
