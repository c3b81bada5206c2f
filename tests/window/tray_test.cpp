// Hiding into the notification area and coming back, with an in-memory notification area.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "form_fixture.h"
#include "window/notification_area.h"

namespace barvohm {
namespace {

// Plays the notification area to the calculator's form: the fake counts and keeps what the form
// asks of it, and the tests emit its signals as the host would. A fresh form and area are built
// before each test and each data row, so no state passes between them. Tests of the form mostly
// press the hide button, send an icon event, then compare the window with the fake's fields. The
// last test needs no window: it checks the mapping from Qt's activation reasons to the form's own
// mouse events.
class FakeNotificationArea : public NotificationArea {
  public:
    bool isAvailable() const override { return available; }
    void add(const NotifyIconRecord& record) override {
        shown = true;
        lastRecord = record;
        ++adds;
    }
    // Counts the call even when no icon is shown; the test of closing relies on that.
    void remove(const NotifyIconRecord&) override {
        shown = false;
        ++removals;
    }

    // Tests switch this after the form is built, so the form has to ask at the time of hiding.
    bool available = true;
    bool shown = false;
    int adds = 0;
    int removals = 0;
    NotifyIconRecord lastRecord{};
};

// What the user sees of the calculator, to compare before hiding and after restoring.
QStringList visibleState(const FormFixture& f) {
    QStringList state;
    for (const char* label :
         {"LabelValeur", "LabelTolerance", "LabelCouleurs", "LabelValE6", "LabelValE96"}) {
        state << f.text(label);
    }
    // The page index goes in as text, so that one comparison of lists covers labels and page.
    state << QString::number(f.control<QTabWidget>("PageControl1")->currentIndex());
    return state;
}

// Clicks at the entry's place instead of triggering the action, so that the menu itself handles
// the mouse and closes. The menu has to be open by then.
void clickMenuItem(QMenu* menu, QAction* item) {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

}  // namespace

class TrayTest : public QObject {
    Q_OBJECT

  private:
    // Owned by the form once init has set the parent, so it dies with fixture_ and must not be
    // used after cleanup.
    FakeNotificationArea* area_ = nullptr;
    std::unique_ptr<FormFixture> fixture_;

    QMenu* menu() const { return fixture_->control<QMenu>("PopupMenuIcone"); }
    QAction* item(const char* name) const { return fixture_->form->findChild<QAction*>(name); }
    // click() runs the connected slots before it returns, so the tests check the window straight
    // after it.
    void hide() const { fixture_->control<QPushButton>("BoutonReduire")->click(); }

  private slots:
    void init() {
        // The area comes first because the fixture takes it; it can be given its parent only once
        // the form exists.
        area_ = new FakeNotificationArea;
        fixture_ = std::make_unique<FormFixture>(area_);
        area_->setParent(fixture_->form.get());
        QVERIFY(fixture_->show());
    }
    void cleanup() {
        // Read before the reset, since the boxes go with the fixture.
        QVERIFY2(fixture_->boxes.take().isEmpty(), "no message box expected");
        fixture_.reset();
    }

    void hideAddsTheIconAndHidesTheWindow() {
        hide();
        QVERIFY(!fixture_->form->isVisible());
        QVERIFY(area_->shown);
        QCOMPARE(area_->lastRecord.tip, QStringLiteral("Barvohm"));
        QCOMPARE(area_->lastRecord.id, 1);
        // Given with the icon, for the hosts that draw the menu themselves.
        QCOMPARE(area_->lastRecord.menu, menu());
        // The 16 pixel image, and the larger ones for screens of a larger scale.
        const QList<QSize> sizes = area_->lastRecord.icon.availableSizes();
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            // The size is the message, because a failure in the loop would otherwise not tell
            // which one is absent.
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        }
    }

    void restoreBringsBackThePlacePageAndValues_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("left double-click") << 0;
        QTest::newRow("right double-click") << 1;
        QTest::newRow("menu entry Zobrazit") << 2;
    }
    void restoreBringsBackThePlacePageAndValues() {
        QFETCH(int, way);
        // Entry, band count, page and place are all set by the test, so a window that came back
        // merely reset would not match.
        fixture_->enter(QStringLiteral("4,7K"));
        fixture_->chooseBandCount(5);
        fixture_->control<QTabWidget>("PageControl1")->setCurrentIndex(2);
        fixture_->form->move(40, 50);
        // The place is read back, not taken as 40, 50, so the comparison holds where the window
        // ended up.
        const QPoint place = fixture_->form->pos();
        const QStringList before = visibleState(*fixture_);

        hide();
        switch (way) {
            case 0:
                emit area_->iconMouse(IconMouse::LeftDoubleClick);
                break;
            case 1:
                emit area_->iconMouse(IconMouse::RightDoubleClick);
                break;
            case 2:
                emit area_->iconMouse(IconMouse::RightButtonDown);
                // The menu may open only after events are processed, and its entries need their
                // geometry before the click.
                QTRY_VERIFY(menu()->isVisible());
                clickMenuItem(menu(), item("Afficher1"));
                break;
        }
        QVERIFY(fixture_->form->isVisible());
        QVERIFY(!area_->shown);
        QCOMPARE(fixture_->form->pos(), place);
        QCOMPARE(visibleState(*fixture_), before);
    }

    void otherMouseOnTheIconChangesNothing() {
        hide();
        emit area_->iconMouse(IconMouse::Other);
        // An event could restore the window, drop the icon or open the menu; each is ruled out.
        QVERIFY(!fixture_->form->isVisible());
        QVERIFY(area_->shown);
        QVERIFY(!menu()->isVisible());
    }

    void menuOpensAtTheCursorWithItsDefaultItem() {
        hide();
        emit area_->iconMouse(IconMouse::RightButtonDown);
        QTRY_VERIFY(menu()->isVisible());
        QCOMPARE(menu()->pos(), QCursor::pos());
        QCOMPARE(menu()->defaultAction(), item("Afficher1"));
        QStringList captions;
        for (const QAction* action : menu()->actions()) {
            // A separator stands as "-", so that its place among the entries is compared too.
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        // The trailing spaces are part of the captions and are compared as well.
        QCOMPARE(captions, (QStringList{"Zrušit ", "-", "Zobrazit", "Konec  "}));
    }

    void zrusitOnlyClosesTheMenu() {
        hide();
        emit area_->iconMouse(IconMouse::RightButtonDown);
        QTRY_VERIFY(menu()->isVisible());
        clickMenuItem(menu(), item("Annuler1"));
        QTRY_VERIFY(!menu()->isVisible());
        // The menu is gone, but the program stays as hidden as before, its icon still there to
        // open the menu again.
        QVERIFY(!fixture_->form->isVisible());
        QVERIFY(area_->shown);
    }

    // The event loop of the program ends with status 0 and the icon is gone.
    void konecEndsTheProgramFromTheHiddenState() {
        hide();
        // exec() below blocks, so the clicks are queued beforehand and run once the loop has
        // started.
        QTimer::singleShot(0, this, [this] {
            emit area_->iconMouse(IconMouse::RightButtonDown);
            // The pause gives the menu time to open before its entry is clicked.
            QTimer::singleShot(50, this, [this] { clickMenuItem(menu(), item("Quitter1")); });
        });
        // If the entry does not end the loop, this does after ten seconds with status 1, so the
        // comparison with 0 fails instead of the test hanging.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!area_->shown);
        QVERIFY(!fixture_->form->isVisible());
    }

    // Without a notification area the window goes to the taskbar, where the user finds it again.
    void withoutANotificationAreaHideMinimises() {
        area_->available = false;
        hide();
        QVERIFY(fixture_->form->windowState() & Qt::WindowMinimized);
        QCOMPARE(area_->adds, 0);
    }

    // An area that comes after the start takes the icon at the next "< Skryj >".
    void anAreaThatComesLaterIsUsed() {
        area_->available = false;
        hide();
        QVERIFY(fixture_->form->windowState() & Qt::WindowMinimized);
        // Back in view first, so that the second hide starts from a normal window.
        fixture_->form->setWindowState(Qt::WindowNoState);
        area_->available = true;
        hide();
        QVERIFY(!fixture_->form->isVisible());
        QVERIFY(area_->shown);
    }

    // With its area gone, the icon cannot bring the window back: the window comes back by itself,
    // where it was.
    void aHiddenWindowComesBackWhenItsIconLosesItsArea() {
        fixture_->form->move(40, 50);
        const QPoint place = fixture_->form->pos();
        hide();
        // Set before the signal, so that a slot asking for the area already finds it gone.
        area_->available = false;
        emit area_->iconLostItsArea();
        QVERIFY(fixture_->form->isVisible());
        // Only remove() clears this, so the form has to withdraw its icon even from an area that
        // is gone.
        QVERIFY(!area_->shown);
        QCOMPARE(fixture_->form->pos(), place);
    }

    void closingWhileShownRemovesTheAbsentIconHarmlessly() {
        fixture_->form->close();
        // The form calls remove() once on closing, although no icon was ever added.
        QCOMPARE(area_->removals, 1);
        QVERIFY(!area_->shown);
    }

    void systemTrayReportsAsTheWindowTellsThem_data();
    void systemTrayReportsAsTheWindowTellsThem();
};

void TrayTest::systemTrayReportsAsTheWindowTellsThem_data() {
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<ClickReports>("reports");
    QTest::addColumn<IconMouse>("mouse");

    const struct {
        const char* name;
        ClickReports reports;
        // The one expectation that differs between the two kinds of area; the other four reasons
        // map alike, which makes ten rows in all.
        IconMouse singleClick;
    } areas[] = {
        {"X11 area", ClickReports::SingleAndDouble, IconMouse::Other},
        // The host reports an activation, never a double click: the single click restores.
        {"single-click host", ClickReports::SingleOnly, IconMouse::LeftDoubleClick},
    };
    for (const auto& area : areas) {
        QTest::addRow("%s, double click", area.name)
            << QSystemTrayIcon::DoubleClick << area.reports << IconMouse::LeftDoubleClick;
        QTest::addRow("%s, single click", area.name)
            << QSystemTrayIcon::Trigger << area.reports << area.singleClick;
        QTest::addRow("%s, right press", area.name)
            << QSystemTrayIcon::Context << area.reports << IconMouse::RightButtonDown;
        QTest::addRow("%s, middle click", area.name)
            << QSystemTrayIcon::MiddleClick << area.reports << IconMouse::Other;
        QTest::addRow("%s, unknown", area.name)
            << QSystemTrayIcon::Unknown << area.reports << IconMouse::Other;
    }
}

void TrayTest::systemTrayReportsAsTheWindowTellsThem() {
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(ClickReports, reports);
    QFETCH(IconMouse, mouse);
    QCOMPARE(iconMouseOf(reason, reports), mouse);
}

}  // namespace barvohm

// The generated moc code is included after this because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(barvohm::TrayTest)
#include "tray_test.moc"
