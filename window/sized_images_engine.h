// An icon over one square image file per size, each read when a size first needs it. QIcon's own
// engine reads every file as it is added, size given or not: for the program's picture that is
// the 256-pixel image too, at every start, whether or not anything shows it.
#pragma once

#include <QIconEngine>
#include <QList>
#include <QString>
#include <map>

namespace barvohm {

class SizedImagesEngine final : public QIconEngine {
  public:
    // The image of size n pixels square is the file pathPattern with %1 replaced by n.
    SizedImagesEngine(QString pathPattern, QList<int> sizes);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

  private:
    // The size QIcon's engine would choose for a request: the smallest image that covers its
    // area, or else the largest.
    int bestSize(const QSize& requested) const;
    // A QIcon of that one image, which draws it exactly as QIcon's engine would.
    const QIcon& image(int size);

    QString pathPattern_;
    QList<int> sizes_;
    std::map<int, QIcon> read_;
};

}  // namespace barvohm
