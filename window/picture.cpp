/*
 * Lets the icon paint itself into the widget's current rectangle at every paint event.
 */
#include "picture.h"

#include <QPainter>

namespace barvohm {

Picture::Picture(const QIcon& icon, QWidget* parent) : QWidget(parent), icon_(icon) {}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    icon_.paint(&painter, rect());
}

}  // namespace barvohm
