// The dotted focus frame of the program's own controls: black and white dots in turn, so that it
// shows on every colour, the mid grey of a swatch included.
#pragma once

class QPainter;
class QRect;

namespace barvohm {

// Draws the frame along the inside edge of rect.
void drawFocusFrame(QPainter& canvas, const QRect& rect);

}  // namespace barvohm
