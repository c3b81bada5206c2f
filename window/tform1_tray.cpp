// Hiding the window into the notification area and bringing it back from the icon.
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include "guarded.h"
#include "icons.h"
#include "messages.h"
#include "notification_area.h"
#include "tform1.h"

namespace barvohm {

void TForm1::buildNotifyIconRecord() {
    IconeData = std::make_unique<const NotifyIconRecord>(
        NotifyIconRecord{1, kApplicationTitle, programIcon(), PopupMenuIcone});
}

void TForm1::BoutonReduireClick() {
    // Without a notification area the icon would never show and the window could not come
    // back: the taskbar keeps it instead.
    if (!notificationArea_->isAvailable()) {
        showMinimized();
        return;
    }
    notificationArea_->add(*IconeData);
    hide();
}

void TForm1::MessageIcone(IconMouse mouse) {
    switch (mouse) {
        case IconMouse::LeftDoubleClick:
        case IconMouse::RightDoubleClick:
            Afficher();
            break;
        case IconMouse::RightButtonDown:
            // The X11 area's icon opens the menu it was given at the cursor by itself, before it
            // reports the press.
            if (!PopupMenuIcone->isVisible()) PopupMenuIcone->popup(QCursor::pos());
            break;
        case IconMouse::Other:
            break;
    }
}

void TForm1::Afficher() {
    // A window minimised by an earlier "< Skryj >" without a notification area keeps asking to be
    // mapped minimised, also after the desktop restored it: passing through the minimised state
    // while hidden sets its start state back to normal.
    if (!isVisible()) {
        const Qt::WindowStates normal = windowState() & ~Qt::WindowMinimized;
        setWindowState(normal | Qt::WindowMinimized);
        setWindowState(normal);
    }
    show();
    raise();
    activateWindow();
    if (IconeData) notificationArea_->remove(*IconeData);
}

void TForm1::FormClose() {
    if (IconeData) notificationArea_->remove(*IconeData);
}

void TForm1::closeEvent(QCloseEvent* event) {
    runGuarded([this] { FormClose(); });
    event->accept();
    // Closing the main window ends the program, also while it is hidden, when Qt would not quit
    // by itself: it only quits when the last visible window closes.
    QCoreApplication::exit(0);
}

}  // namespace barvohm
