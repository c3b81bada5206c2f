#include "application.h"

#include <exception>

#include "messages.h"

namespace barvohm {

BarvohmApplication::BarvohmApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Not the display name: Qt would append it to every window caption.
    setApplicationName(kApplicationTitle);
    // Ties the windows to the installed desktop entry and its icon.
    setDesktopFileName(QStringLiteral("barvohm"));
}

bool BarvohmApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showErrorReport(activeWindow(), QString::fromUtf8(error.what()));
        return true;
    }
}

}  // namespace barvohm
