#include "application.h"

#include <QLibraryInfo>
#include <QTranslator>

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
    setDesktopFileName(QStringLiteral("org.barvohm.Barvohm"));
    // Qt's own texts, such as the entry field's context menu, in the window's language whatever
    // the user's locale; without the catalogue installed they stay in English.
    auto* qtTexts = new QTranslator(this);
    if (qtTexts->load(QStringLiteral("qt_cs"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(qtTexts);
    }
}

}  // namespace barvohm
