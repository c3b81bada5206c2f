// What shows behind a widget that paints no background of its own: the colours that its ancestors
// paint where it stands. A style may paint a page or a frame in another colour than the palette's
// window colour, as Fusion paints a tab page from the button colour, and in gradients.
#pragma once

#include <QColor>

class QImage;
class QWidget;

namespace barvohm {

// The lightest of the image's colours: on a dark background, where light text reads least.
QColor lightestColour(const QImage& image);

// The lightest colour that the widget's ancestors paint over its place, each drawn without its
// children, from the window down.
QColor backdropOf(const QWidget& widget);

}  // namespace barvohm
