// The application gives the desktop the name of the desktop entry that is installed, by which the
// desktop ties the windows to the entry's name and icon.
#include <QTest>

#include "window/application.h"

namespace barvohm {

class ApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void namesTheInstalledDesktopEntry() {
        char name[] = "barvohm";
        char* arguments[] = {name, nullptr};
        int count = 1;
        const BarvohmApplication application(count, arguments);
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
                 QStringLiteral(BARVOHM_DESKTOP_ENTRY_NAME));
    }
};

}  // namespace barvohm

QTEST_APPLESS_MAIN(barvohm::ApplicationTest)
#include "application_test.moc"
