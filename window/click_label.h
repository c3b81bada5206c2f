// A label that reports a click of the left button (pressed and released over it), and the
// pointer moving over it and leaving it.
#pragma once

#include <QLabel>

namespace barvohm {

class ClickLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  signals:
    void clicked();
    void mouseMoved();
    void mouseLeft();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

}  // namespace barvohm
