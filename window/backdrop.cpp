#include "backdrop.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <vector>

namespace barvohm {

QColor commonestColour(const QImage& image) {
    QHash<QRgb, int> counts;
    QRgb commonest = 0;
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int count = ++counts[pixel];
            if (count > most) {
                most = count;
                commonest = pixel;
            }
        }
    }
    return QColor::fromRgba(commonest);
}

QColor backdropOf(const QWidget& widget) {
    std::vector<QWidget*> ancestors;
    for (QWidget* ancestor = widget.parentWidget(); ancestor != nullptr;
         ancestor = ancestor->isWindow() ? nullptr : ancestor->parentWidget()) {
        ancestors.push_back(ancestor);
    }
    QImage place(widget.size(), QImage::Format_ARGB32_Premultiplied);
    place.fill(widget.palette().color(QPalette::Window));
    QPainter painter(&place);
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) {
        const QRect where(widget.mapTo(*ancestor, QPoint()), widget.size());
        // Only the window fills its background: below it, what a widget paints over the window.
        const QWidget::RenderFlags background =
            (*ancestor)->isWindow() || (*ancestor)->autoFillBackground()
                ? QWidget::DrawWindowBackground
                : QWidget::RenderFlags();
        (*ancestor)->render(&painter, QPoint(), QRegion(where), background);
    }
    painter.end();
    return commonestColour(place);
}

}  // namespace barvohm
