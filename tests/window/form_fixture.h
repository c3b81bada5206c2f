// The real window, shown and active, for tests that drive it by its controls' names.
#pragma once

#include <QString>
#include <memory>

#include "modal_box_closer.h"
#include "window/tform1.h"

class QComboBox;

namespace barvohm {

class FormFixture {
  public:
    // The window uses the given notification area, or the desktop's without one.
    explicit FormFixture(NotificationArea* notificationArea = nullptr);
    ~FormFixture();

    // Shows the window and waits until it is active; false if it never gets there.
    bool show();

    // The control of that name; ends the test run when there is none.
    template <typename Control = QWidget>
    Control* control(const char* name) const {
        auto* found = form->findChild<Control*>(QLatin1StringView(name));
        if (found == nullptr) qFatal("TForm1 has no %s", name);
        return found;
    }
    QString text(const char* labelName) const;

    // Types into Edit1 as keystrokes, then presses Return there.
    void enter(const QString& typed) const;
    // Opens the selector's list and clicks the item there; false when the list does not open or
    // does not close.
    bool pickInOpenList(QComboBox* selector, int item) const;
    // Clicks the radio button of the band count.
    void chooseBandCount(int bands) const;

    std::unique_ptr<TForm1> form;
    ModalBoxCloser boxes;
};

// The text with each comma replaced by the locale decimal separator.
QString local(QString text);

}  // namespace barvohm
