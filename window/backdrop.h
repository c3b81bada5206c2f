// What shows behind a widget that paints no background of its own: the colour that its ancestors
// paint where it stands. A style may paint a page or a frame in another colour than the palette's
// window colour, as Fusion paints a tab page from the button colour.
#pragma once

#include <QColor>

class QImage;
class QWidget;

namespace barvohm {

// The colour most of the image's pixels have.
QColor commonestColour(const QImage& image);

// Each ancestor drawn without its children, from the window down, over the widget's place.
QColor backdropOf(const QWidget& widget);

}  // namespace barvohm
