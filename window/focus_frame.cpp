/*
 * Lays black dots over a solid white rectangle, and hands the painter back in its earlier state.
 */
#include "focus_frame.h"

#include <QPainter>

namespace barvohm {

void drawFocusFrame(QPainter& canvas, const QRect& rect) {
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen reaches one pixel past the width and height.
    const QRect edge = rect.adjusted(0, 0, -1, -1);
    canvas.setPen(QPen(Qt::white, 1));
    canvas.drawRect(edge);
    QPen dots(Qt::black, 1);
    dots.setDashPattern({1, 1});
    canvas.setPen(dots);
    canvas.drawRect(edge);
    canvas.restore();
}

}  // namespace barvohm
