// The window's keys and focus: F1, the accelerators, the ways of closing, and the focus handed
// on to the entry field when it enters the tab control.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "form_test.h"

namespace barvohm {
namespace {

using namespace Qt::StringLiterals;

// Counts the F1 presses that reach the watched widget.
class F1Spy : public QObject {
  public:
    int presses = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            ++presses;
        }
        return false;
    }
};

// Records that the watched window got its close event.
class CloseSpy : public QObject {
  public:
    bool closed = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) closed = true;
        return false;
    }
};

}  // namespace

class WindowKeysTest : public FormTest {
    Q_OBJECT

  private:
    QTabWidget* pages() const { return control<QTabWidget>("PageControl1"); }
    QWidget* focused() const { return QApplication::focusWidget(); }

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void f1ShowsHelp_data();
    void f1ShowsHelp();
    void altOShowsAbout();
    void closing_data();
    void closing();
    void focusEntersPageControl_data();
    void focusEntersPageControl();
    void reactivationKeepsFocus();
};

void WindowKeysTest::f1ShowsHelp_data() {
    QTest::addColumn<QString>("startPage");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const QList<std::pair<const char*, Qt::KeyboardModifiers>> modifiers = {
        {"alone", Qt::NoModifier},
        {"Shift", Qt::ShiftModifier},
        {"Ctrl", Qt::ControlModifier},
        {"Alt", Qt::AltModifier}};
    for (const char* page : {"TabSheetRes", "TabSheetAide", "TabSheetAPropos"}) {
        for (const auto& [name, held] : modifiers) {
            QTest::addRow("%s, F1 %s", page, name) << QString::fromLatin1(page) << held;
        }
    }
}

void WindowKeysTest::f1ShowsHelp() {
    QFETCH(QString, startPage);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    pages()->setCurrentWidget(control(qPrintable(startPage)));
    QWidget* target = focused();
    QVERIFY(target != nullptr);
    F1Spy spy;
    target->installEventFilter(&spy);
    QTest::keyClick(target, Qt::Key_F1, modifiers);
    QCOMPARE(pages()->currentWidget(), control("TabSheetAide"));
    QVERIFY2(spy.presses > 0, "F1 goes on to the focused control");
}

void WindowKeysTest::altOShowsAbout() {
    QTest::keyClick(focused(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(pages()->currentWidget(), control("TabSheetAPropos"));
}

void WindowKeysTest::closing_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Alt+K") << "Alt+K";
    QTest::newRow("close button") << "BoutonQuitter";
    QTest::newRow("notification menu") << "Quitter1";
    QTest::newRow("title bar") << "title bar";
}

void WindowKeysTest::closing() {
    QFETCH(QString, way);
    TForm1& form = *fixture_->form;
    CloseSpy spy;
    form.installEventFilter(&spy);
    if (way == u"Alt+K"_s) {
        QTest::keyClick(focused(), Qt::Key_K, Qt::AltModifier);
    } else if (way == u"BoutonQuitter"_s) {
        QTest::mouseClick(control("BoutonQuitter"), Qt::LeftButton);
    } else if (way == u"Quitter1"_s) {
        control<QAction>("Quitter1")->trigger();
    } else {
        form.close();
    }
    // A button's accelerator clicks it after a short animation.
    QTRY_VERIFY(spy.closed);
    QVERIFY(!form.isVisible());
}

void WindowKeysTest::focusEntersPageControl_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("lands");

    QTest::newRow("calculator page, Tab from the close button")
        << "TabSheetRes"
        << "BoutonQuitter" << false << "Edit1";
    QTest::newRow("calculator page, Shift+Tab from the hide button")
        << "TabSheetRes"
        << "BoutonReduire" << true << "Edit1";
    QTest::newRow("help page, Tab from the close button") << "TabSheetAide"
                                                          << "BoutonQuitter" << false << "tabs";
    QTest::newRow("About page, Tab from the close button") << "TabSheetAPropos"
                                                           << "BoutonQuitter" << false << "tabs";
    QTest::newRow("inside the tab control, Tab from the field") << "TabSheetRes"
                                                                << "Edit1" << false << "BoutonOK";
    QTest::newRow("inside the tab control, Tab from the last selector")
        << "TabSheetRes"
        << "ComboBoxTolerance" << false << "BoutonReduire";
}

void WindowKeysTest::focusEntersPageControl() {
    QFETCH(QString, page);
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, lands);
    pages()->setCurrentWidget(control(qPrintable(page)));
    QWidget* start = control(qPrintable(from));
    start->setFocus(Qt::OtherFocusReason);
    QCOMPARE(focused(), start);
    QTest::keyClick(start, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QWidget* expected = lands == u"tabs"_s ? pages()->tabBar() : control(qPrintable(lands));
    QCOMPARE(focused(), expected);
    QCOMPARE(control<QPushButton>("BoutonOK")->isDefault(), lands == u"Edit1"_s);
}

void WindowKeysTest::reactivationKeepsFocus() {
    QWidget* selector = control("ComboBoxChiffre2");
    selector->setFocus(Qt::TabFocusReason);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(fixture_->show());
    QCOMPARE(focused(), selector);
    QVERIFY(!control<QPushButton>("BoutonOK")->isDefault());
}

}  // namespace barvohm

QTEST_MAIN(barvohm::WindowKeysTest)
#include "window_keys_test.moc"
