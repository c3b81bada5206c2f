// A label that reports a click of the left button (pressed and released over it), and the
// pointer moving over it and leaving it. Its text colour stays legible on the window's background.
#pragma once

#include <QLabel>

namespace barvohm {

class ClickLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

    // Shown as it is on a light background; on a dark one, lightened to a legible colour.
    void setInk(const QColor& ink);

  signals:
    void clicked();
    void mouseMoved();
    void mouseLeft();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void showInk();

    QColor ink_;
};

}  // namespace barvohm
