#include "click_label.h"

#include <QMouseEvent>

#include "legible_colour.h"

namespace barvohm {

void ClickLabel::setInk(const QColor& ink) {
    ink_ = ink;
    showInk();
}

void ClickLabel::showInk() {
    if (!ink_.isValid()) return;
    const QColor shown = legibleOn(ink_, palette().color(QPalette::Window));
    if (palette().color(QPalette::WindowText) == shown) return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, shown);
    setPalette(colours);
}

void ClickLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // The desktop's colours changed, or the window's.
    if (event->type() == QEvent::PaletteChange) showInk();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The release comes to the label that took the press, also when the pointer has left it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    emit mouseMoved();
}

void ClickLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

}  // namespace barvohm
