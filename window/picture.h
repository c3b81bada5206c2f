// A picture that fills its rectangle from an icon, choosing at each paint the image that suits the
// screen's scale, so that it stays sharp when the window moves to a screen of another scale.
#pragma once

#include <QIcon>
#include <QWidget>

namespace barvohm {

class Picture : public QWidget {
  public:
    Picture(const QIcon& icon, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QIcon icon_;
};

}  // namespace barvohm
