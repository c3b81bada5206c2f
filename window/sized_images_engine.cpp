/*
 * Picks one of several square images for a requested size and lets a QIcon of just that image draw
 * it. Painting and pixmap requests go through bestSize to image, which keeps each icon in read_
 * for later calls; actualSize needs only the arithmetic. The size list must not be empty, since
 * its largest entry is the fallback.
 */
#include "sized_images_engine.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace barvohm {

SizedImagesEngine::SizedImagesEngine(QString pathPattern, QList<int> sizes)
    : pathPattern_(std::move(pathPattern)), sizes_(std::move(sizes)) {
    // bestSize relies on ascending order: its first match is then the smallest, the last entry the
    // largest.
    std::sort(sizes_.begin(), sizes_.end());
}

int SizedImagesEngine::bestSize(const QSize& requested) const {
    // Areas count, not sides: a request of 20 by 10 makes 200, which a 16-pixel image covers with
    // 256.
    const qint64 area = qint64{requested.width()} * requested.height();
    const auto covering = std::find_if(sizes_.cbegin(), sizes_.cend(),
                                       [area](int size) { return qint64{size} * size >= area; });
    return covering != sizes_.cend() ? *covering : sizes_.back();
}

const QIcon& SizedImagesEngine::image(int size) {
    auto [found, added] = read_.try_emplace(size);
    if (added) found->second.addFile(pathPattern_.arg(size), QSize(size, size));
    return found->second;
}

void SizedImagesEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    const QPaintDevice* device = painter->device();
    // The rectangle is in logical pixels: 16 by 16 at a ratio of 2 is looked up as 32 by 32.
    const qreal scale = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
    image(bestSize(rect.size() * scale)).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize SizedImagesEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const int best = bestSize(size);
    QSize actual(best, best);
    // That 16-pixel image is reported as 10 by 10 for 20 by 10; smaller images are never enlarged.
    if (best > size.width() || best > size.height()) actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap SizedImagesEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    // At a ratio of 1, QIcon hands the size to its engine as it is.
    return image(bestSize(size)).pixmap(size, 1.0, mode, state);
}

QList<QSize> SizedImagesEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    // The images stand for the normal mode and the off state; QIcon makes the others from them.
    if (mode != QIcon::Normal || state != QIcon::Off) return {};
    QList<QSize> available;
    for (const int size : sizes_) available << QSize(size, size);
    return available;
}

QIconEngine* SizedImagesEngine::clone() const {
    return new SizedImagesEngine(*this);
}

}  // namespace barvohm
