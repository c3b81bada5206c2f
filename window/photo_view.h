// A photo scaled down to fit, with what the reader found drawn on it: the resistor's body outlined
// and the bands of one reading framed and numbered from the first band.
#pragma once

#include <QImage>
#include <QWidget>

#include "vision/photo_reading.h"

namespace barvohm {

// A photo made small enough to show, and the scale from the photo's pixels to the image's.
struct ShownPhoto {
    static constexpr QSize kLargest{480, 360};
    QImage image;
    double scale = 1;
};
ShownPhoto shownPhoto(const QImage& photo);

class PhotoView : public QWidget {
  public:
    PhotoView(const ShownPhoto& photo, const vision::PhotoResult& result, QWidget* parent);

    // Frames the bands of that reading.
    void showReading(int reading);
    int shownReading() const { return reading_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointF onScreen(vision::PhotoPoint point) const;

    QImage scaled_;
    double scale_;
    vision::PhotoResult result_;
    int reading_ = 0;
};

}  // namespace barvohm
