#include "photo_view.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace barvohm {
namespace {

// Drawn twice, dark under light, so that the marks show on any background.
const QColor kMarkInk(255, 230, 0);
const QColor kMarkShadow(0, 0, 0);
constexpr double kMarkWidth = 2;

void drawMarked(QPainter& painter, const QPainterPath& path) {
    painter.strokePath(path, QPen(kMarkShadow, kMarkWidth + 2));
    painter.strokePath(path, QPen(kMarkInk, kMarkWidth));
}

// The body's sides in turn; the outline's corners go round it.
QLineF side(const QPolygonF& body, qsizetype index) {
    return {body[index], body[(index + 1) % body.size()]};
}

}  // namespace

ShownPhoto shownPhoto(const QImage& photo) {
    if (photo.isNull() || photo.size().boundedTo(ShownPhoto::kLargest) == photo.size()) {
        return {photo, 1};
    }
    QImage image =
        photo.scaled(ShownPhoto::kLargest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const double scale = static_cast<double>(image.width()) / photo.width();
    return {std::move(image), scale};
}

PhotoView::PhotoView(const ShownPhoto& photo, const vision::PhotoResult& result, QWidget* parent)
    : QWidget(parent), scaled_(photo.image), scale_(photo.scale), result_(result) {
    setFixedSize(scaled_.size());
}

void PhotoView::showReading(int reading) {
    reading_ = reading;
    update();
}

QPointF PhotoView::onScreen(vision::PhotoPoint point) const {
    return {point.x * scale_, point.y * scale_};
}

void PhotoView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, scaled_);
    painter.setRenderHint(QPainter::Antialiasing);

    QPolygonF body;
    for (const vision::PhotoPoint& corner : result_.body) body << onScreen(corner);
    if (body.size() > 1) {
        QPainterPath outline;
        outline.addPolygon(body);
        outline.closeSubpath();
        drawMarked(painter, outline);
    }
    if (reading_ < 0 || static_cast<std::size_t>(reading_) >= result_.readings.size()) return;
    const std::vector<vision::BandPlace>& bands =
        result_.readings[static_cast<std::size_t>(reading_)].bands;
    if (bands.empty()) return;

    // The bands lie across the body's axis: from the first band to the last, or along the body's
    // longer side when there is only one band.
    QLineF axis(onScreen(bands.front().centre), onScreen(bands.back().centre));
    double across = 0;
    if (body.size() == 4) {
        const QLineF first = side(body, 0);
        const QLineF second = side(body, 1);
        across = std::min(first.length(), second.length());
        if (axis.length() == 0) axis = first.length() >= second.length() ? first : second;
    }
    const double angle = axis.length() > 0 ? axis.angle() : 0;
    QFont numbers = font();
    numbers.setBold(true);
    painter.setFont(numbers);
    for (std::size_t index = 0; index < bands.size(); ++index) {
        const double width = std::max(bands[index].width * scale_, 2.0);
        const double height = across > 0 ? across : 3 * width;
        painter.save();
        painter.translate(onScreen(bands[index].centre));
        // QLineF's angle runs counter-clockwise, the painter's rotation clockwise.
        painter.rotate(-angle);
        QPainterPath frame;
        frame.addRect(QRectF(-width / 2, -height / 2, width, height));
        drawMarked(painter, frame);
        // The number stands beyond the body's edge, upright whatever the axis.
        painter.translate(0, -height / 2 - painter.fontMetrics().height() / 2.0 - 2);
        painter.rotate(angle);
        const QString number = QString::number(index + 1);
        QPainterPath text;
        text.addText(-painter.fontMetrics().horizontalAdvance(number) / 2.0,
                     painter.fontMetrics().ascent() / 2.0, numbers, number);
        painter.strokePath(text, QPen(kMarkShadow, 3));
        painter.fillPath(text, kMarkInk);
        painter.restore();
    }
}

}  // namespace barvohm
