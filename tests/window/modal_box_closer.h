// Closes every modal box as soon as it opens and records what it showed, so that a test that
// opens a box nobody expects fails instead of waiting for a click that never comes.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

namespace barvohm {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool applicationModal = false;
    int width = 0;
};

class ModalBoxCloser : public QObject {
  public:
    ModalBoxCloser();

    // The boxes seen since the last call.
    QList<SeenBox> take();

  private:
    void closeOpenBox();

    QTimer poll_;
    QList<SeenBox> seen_;
};

// The title and text of each box, one a line, for a failure message.
QString describe(const QList<SeenBox>& boxes);

}  // namespace barvohm
