// A label that reports a click of the left button: pressed and released over it.
#pragma once

#include <QLabel>

namespace barvohm {

class ClickLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace barvohm
