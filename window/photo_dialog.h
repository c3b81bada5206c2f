// What the reader found on a photo: the photo with the body and bands drawn on it, and the best
// readings as buttons that show their bands' colours, value, tolerance and probability. Choosing
// one closes the dialog and reports its index.
#pragma once

#include <QDialog>
#include <QList>

#include "vision/photo_reading.h"

class QPushButton;

namespace barvohm {

class PhotoView;
struct ShownPhoto;

class PhotoDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kShownReadings = 3;

    // result has at least one reading; the value texts use the decimal separator.
    PhotoDialog(const ShownPhoto& photo, const vision::PhotoResult& result,
                char32_t decimalSeparator, QWidget* parent);

    const QList<QPushButton*>& readingButtons() const { return buttons_; }
    PhotoView* view() const { return view_; }

  signals:
    void readingChosen(int reading);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PhotoView* view_;
    QList<QPushButton*> buttons_;
};

}  // namespace barvohm
