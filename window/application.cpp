#include "application.h"

#include "messages.h"

namespace barvohm {

void goWithoutAnUnnamedSessionBus() {
#ifndef Q_OS_WIN
    // An address of no known kind: libdbus refuses it without a try, and launches nothing.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
#endif
}

BarvohmApplication::BarvohmApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Not the display name: Qt would append it to every window caption.
    setApplicationName(kApplicationTitle);
    // Ties the windows to the installed desktop entry and its icon.
    setDesktopFileName(QStringLiteral("barvohm"));
}

}  // namespace barvohm
