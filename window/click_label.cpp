#include "click_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "backdrop.h"
#include "focus_frame.h"
#include "legible_colour.h"

namespace barvohm {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // By Tab only: a click leaves the focus where it was, the entry field's default button too.
    setFocusPolicy(Qt::TabFocus);
}

ClickLabel::ClickLabel(QWidget* parent) : ClickLabel(QString(), parent) {}

void ClickLabel::setInk(const QColor& ink) {
    ink_ = ink;
    showInk();
}

void ClickLabel::showInk() {
    if (!ink_.isValid()) return;
    const QColor shown = legibleOn(ink_, backdropOf(*this));
    if (palette().color(QPalette::WindowText) == shown) return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, shown);
    setPalette(colours);
}

void ClickLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // The desktop's colours or style changed, or the window's: once every ancestor has taken the
    // change, which reaches them in no set order.
    const QEvent::Type type = event->type();
    if (type == QEvent::PaletteChange || type == QEvent::StyleChange) showInkLater();
}

void ClickLabel::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    // The label's ancestors are now drawn as they will be shown.
    showInkLater();
}

void ClickLabel::showInkLater() {
    QTimer::singleShot(0, this, [this] { showInk(); });
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    constexpr Qt::KeyboardModifiers held =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!activates || (event->modifiers() & held)) {
        QLabel::keyPressEvent(event);
        return;
    }
    click();
}

void ClickLabel::click() {
    emit clicked();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter canvas(this);
    drawFocusFrame(canvas, rect());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The release comes to the label that took the press, also when the pointer has left it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        click();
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
