#include "application.h"

#include "messages.h"

namespace barvohm {

BarvohmApplication::BarvohmApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Not the display name: Qt would append it to every window caption.
    setApplicationName(kApplicationTitle);
    // Ties the windows to the installed desktop entry and its icon.
    setDesktopFileName(QStringLiteral("org.barvohm.Barvohm"));
}

}  // namespace barvohm
