#include "backdrop.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "legible_colour.h"

namespace barvohm {

QColor lightestColour(const QImage& image) {
    QColor lightest = Qt::black;
    double lightestContrast = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour(image.pixel(x, y));
            const double contrast = contrastRatio(colour, Qt::black);
            if (contrast > lightestContrast) {
                lightestContrast = contrast;
                lightest = colour;
            }
        }
    }
    return lightest;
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
    return lightestColour(place);
}

}  // namespace barvohm
