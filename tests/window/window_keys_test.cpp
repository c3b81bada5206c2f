// The window's keys and focus: F1, the accelerators, the ways of closing, and the focus handed
// on to the entry field when it enters the tab control.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "form_test.h"
#include "window/radio_group.h"

namespace barvohm {
namespace {

using namespace Qt::StringLiterals;

// Counts the F1 presses that reach the watched widget.
class F1Spy : public QObject {
  public:
    int presses = 0;

  protected:
    // Runs before the watched widget sees the event; returning false lets the event go on, so
    // watching changes nothing.
    bool eventFilter(QObject*, QEvent* event) override {
        // The type is tested first because only a key event may be cast. The shortcut query that
        // Qt sends ahead of a press has a type of its own and is not counted.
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
    // Sees the event before the window answers it, so a close that the window refused would be
    // recorded too; closing() therefore also checks that the form is hidden.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) closed = true;
        return false;
    }
};

}  // namespace

// Each data function fills the rows for the test of the same name. The form and the lookup of its
// controls by object name come from the base class.
class WindowKeysTest : public FormTest {
    Q_OBJECT

  private:
    QTabWidget* pages() const { return control<QTabWidget>("PageControl1"); }
    // Null when no widget of the program has the focus, as when its windows are inactive.
    QWidget* focused() const { return QApplication::focusWidget(); }

  private slots:
    // Without this, closing the form as the last window would ask the application to quit while
    // further tests are still to run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void f1ShowsHelp_data();
    void f1ShowsHelp();
    void altOShowsAbout();
    void closing_data();
    void closing();
    void focusEntersPageControl_data();
    void focusEntersPageControl();
    void reactivationKeepsFocus();
    void f1ClosesAnOpenListAndShowsHelp();
    void tabReachesEveryControlInReadingOrder_data();
    void tabReachesEveryControlInReadingOrder();
    void tabIntoBandCountLandsOnChecked_data();
    void tabIntoBandCountLandsOnChecked();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void tabFocusShowsOnStandardValuesAndLinks_data();
    void tabFocusShowsOnStandardValuesAndLinks();
};

void WindowKeysTest::f1ShowsHelp_data() {
    QTest::addColumn<QString>("startPage");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const QList<std::pair<const char*, Qt::KeyboardModifiers>> modifiers = {
        {"alone", Qt::NoModifier},
        {"Shift", Qt::ShiftModifier},
        {"Ctrl", Qt::ControlModifier},
        {"Alt", Qt::AltModifier}};
    // Three start pages by four modifiers give twelve rows; the help page is among them, where F1
    // must leave the page as it is.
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
    // Taken after the change of page, which can move the focus.
    QWidget* target = focused();
    QVERIFY(target != nullptr);
    // A filter that is destroyed drops out of the watched object's list by itself, so the spy can
    // live on the stack.
    F1Spy spy;
    target->installEventFilter(&spy);
    QTest::keyClick(target, Qt::Key_F1, modifiers);
    QCOMPARE(pages()->currentWidget(), control("TabSheetAide"));
    // The page change alone would also pass if the window swallowed the key; this shows that it
    // did not.
    QVERIFY2(spy.presses > 0, "F1 goes on to the focused control");
}

void WindowKeysTest::altOShowsAbout() {
    // Sent to whatever holds the focus at the start, as the accelerator has to work from there.
    QTest::keyClick(focused(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(pages()->currentWidget(), control("TabSheetAPropos"));
}

void WindowKeysTest::closing_data() {
    // Holds a key, an object name or plain words; what the test does not recognise ends in its
    // last branch, form.close().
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
    // Installed before the window is asked to close, so that the event cannot be missed.
    form.installEventFilter(&spy);
    if (way == u"Alt+K"_s) {
        QTest::keyClick(focused(), Qt::Key_K, Qt::AltModifier);
    } else if (way == u"BoutonQuitter"_s) {
        QTest::mouseClick(control("BoutonQuitter"), Qt::LeftButton);
    } else if (way == u"Quitter1"_s) {
        // Triggers the action directly; the tray tests go through the open menu.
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
    // An object name, or "tabs" for the tab bar, which the test gets from the tab control instead.
    QTest::addColumn<QString>("lands");

    QTest::newRow("calculator page, Tab from the close button")
        << "TabSheetRes"
        << "BoutonQuitter" << false << "Edit1";
    // In plain tab order, going back from here would reach LabelValE96, the page's last control;
    // entering from outside leads to the field instead.
    QTest::newRow("calculator page, Shift+Tab from the hide button")
        << "TabSheetRes"
        << "BoutonReduire" << true << "Edit1";
    QTest::newRow("help page, Tab from the close button") << "TabSheetAide"
                                                          << "BoutonQuitter" << false << "tabs";
    QTest::newRow("About page, Tab from the close button") << "TabSheetAPropos"
                                                           << "BoutonQuitter" << false << "tabs";
    // Moves that start inside the tab control follow the plain order and are not sent back to the
    // field.
    QTest::newRow("inside the tab control, Tab from the field") << "TabSheetRes"
                                                                << "Edit1" << false << "BoutonOK";
    QTest::newRow("inside the tab control, Tab from the last selector")
        << "TabSheetRes"
        << "ComboBoxTolerance" << false << "LabelValE6";
    // Leaving works too: the focus goes out to the hide button.
    QTest::newRow("inside the tab control, Tab from the last standard value")
        << "TabSheetRes"
        << "LabelValE96" << false << "BoutonReduire";
}

void WindowKeysTest::focusEntersPageControl() {
    QFETCH(QString, page);
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, lands);
    pages()->setCurrentWidget(control(qPrintable(page)));
    QWidget* start = control(qPrintable(from));
    // A neutral reason, so that only the key press below counts as tabbing.
    start->setFocus(Qt::OtherFocusReason);
    QCOMPARE(focused(), start);
    // Qt knows Shift+Tab as a key of its own, Backtab, with Shift held.
    QTest::keyClick(start, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QWidget* expected = lands == u"tabs"_s ? pages()->tabBar() : control(qPrintable(lands));
    QCOMPARE(focused(), expected);
    // OK is the default button just when the focus lands in the entry field, and not even when OK
    // itself has the focus.
    QCOMPARE(control<QPushButton>("BoutonOK")->isDefault(), lands == u"Edit1"_s);
}

void WindowKeysTest::reactivationKeepsFocus() {
    // A control other than the entry field, so that a focus wrongly handed on would show.
    QWidget* selector = control("ComboBoxChiffre2");
    selector->setFocus(Qt::TabFocusReason);
    QWidget other;
    other.show();
    other.activateWindow();
    // The form has to lose the activation for certain, or showing it again would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(fixture_->show());
    // Coming back to the window is not an entry into the tab control, so the focus stays where the
    // user left it.
    QCOMPARE(focused(), selector);
    QVERIFY(!control<QPushButton>("BoutonOK")->isDefault());
}

// The list closes, and the key goes on to it as to any control.
void WindowKeysTest::f1ClosesAnOpenListAndShowsHelp() {
    auto* selector = control<QComboBox>("ComboBoxMultipl");
    selector->showPopup();
    // The open list is a popup window of its own, so the key goes to it and not to the form.
    QAbstractItemView* list = selector->view();
    QTRY_VERIFY(list->isVisible());
    F1Spy spy;
    list->installEventFilter(&spy);
    QTest::keyClick(list, Qt::Key_F1);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(pages()->currentWidget(), control("TabSheetAide"));
    // Exactly one: the press reaches the list and is not sent to it a second time.
    QCOMPARE(spy.presses, 1);
}

void WindowKeysTest::tabReachesEveryControlInReadingOrder_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order");
    // These two stand outside the pages and so end the round on each of them.
    const QString buttons = u"BoutonReduire BoutonQuitter"_s;
    // The radio group takes the focus on its checked button, "4".
    QTest::newRow("calculator page")
        << u"TabSheetRes"_s
        << (u"Edit1 BoutonOK radio ComboBoxChiffre1 ComboBoxChiffre2 ComboBoxMultipl "
            "ComboBoxTolerance LabelValE6 LabelValE12 LabelValE24 LabelValE48 LabelValE96 "_s +
            buttons)
               .split(u' ');
    // Four stops: the tab bar, the text and the two buttons. The calculator page has no "tabs"
    // because its entry field takes the focus on entering.
    QTest::newRow("help page") << u"TabSheetAide"_s << (u"tabs MemoAide "_s + buttons).split(u' ');
    QTest::newRow("About page") << u"TabSheetAPropos"_s
                                << (u"tabs LabelMail LabelWeb "_s + buttons).split(u' ');
}

// From the close button round to it again.
void WindowKeysTest::tabReachesEveryControlInReadingOrder() {
    QFETCH(QString, page);
    QFETCH(QStringList, order);
    pages()->setCurrentWidget(control(qPrintable(page)));
    control("BoutonQuitter")->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // Tests after the first step, since the round starts on the very button that ends it.
    do {
        QTest::keyClick(focused(), Qt::Key_Tab);
        QWidget* now = focused();
        // The tab bar and the radio buttons go under fixed words, the other widgets under their
        // object names.
        reached << (now == pages()->tabBar()                      ? u"tabs"_s
                    : qobject_cast<QRadioButton*>(now) != nullptr ? u"radio"_s
                                                                  : now->objectName());
    } while (reached.size() < order.size() + 2 && reached.back() != u"BoutonQuitter"_s);
    QCOMPARE(reached, order);
}

void WindowKeysTest::tabIntoBandCountLandsOnChecked_data() {
    QTest::addColumn<bool>("fiveByProgram");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("four at start, Tab") << false << false;
    QTest::newRow("four at start, Shift+Tab") << false << true;
    QTest::newRow("five set by a standard value, Tab") << true << false;
    QTest::newRow("five set by a standard value, Shift+Tab") << true << true;
}

// From either side, the focus enters the band-count group on its checked button, also when the
// program moved the check after the user had put the focus on the other one.
void WindowKeysTest::tabIntoBandCountLandsOnChecked() {
    QFETCH(bool, fiveByProgram);
    QFETCH(bool, backwards);
    auto* group = control<RadioGroup>("RadioGroupNbAnneaux");
    if (fiveByProgram) {
        fixture_->enter(u"4790"_s);
        // Leaves the user's focus on the button "4", which the program's own change to five must
        // not follow later.
        fixture_->chooseBandCount(4);
        QCOMPARE(focused(), static_cast<QWidget*>(group->item(0)));
        // The E48 value, 4,87 K, needs a third digit.
        QTest::mouseClick(control("LabelValE48"), Qt::LeftButton);
        // Index 1 is five bands; without this check the rows would silently test the case of four
        // again.
        QCOMPARE(group->itemIndex(), 1);
    }
    // The neighbours of the group in tab order: OK before it, the first digit's selector after it.
    QWidget* start = control(backwards ? "ComboBoxChiffre1" : "BoutonOK");
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    // The group's own index names the button: item 0 for four bands, item 1 for five.
    QCOMPARE(focused(), static_cast<QWidget*>(group->item(group->itemIndex())));
}

void WindowKeysTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("OK, Return") << u"BoutonOK"_s << int(Qt::Key_Return);
    // The keypad's Enter is a different key from Return, and the test sends it with the keypad
    // modifier.
    QTest::newRow("OK, Enter of the keypad") << u"BoutonOK"_s << int(Qt::Key_Enter);
    QTest::newRow("hide button, Return") << u"BoutonReduire"_s << int(Qt::Key_Return);
    QTest::newRow("close button, Return") << u"BoutonQuitter"_s << int(Qt::Key_Return);
}

void WindowKeysTest::enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    auto* pressed = control<QPushButton>(qPrintable(button));
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    pressed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pressed, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // One click exactly: none means that the key was ignored, two that it was handled twice.
    QCOMPARE(clicks.count(), 1);
}

void WindowKeysTest::tabFocusShowsOnStandardValuesAndLinks_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("label");
    QTest::newRow("standard value") << u"TabSheetRes"_s << u"LabelValE24"_s;
    QTest::newRow("link") << u"TabSheetAPropos"_s << u"LabelWeb"_s;
}

// The dotted frame runs round the label: most of its edge changes.
void WindowKeysTest::tabFocusShowsOnStandardValuesAndLinks() {
    QFETCH(QString, page);
    QFETCH(QString, label);
    pages()->setCurrentWidget(control(qPrintable(page)));
    QWidget* link = control(qPrintable(label));
    // Taken before the label gets the focus, so that the frame is what differs between the two
    // pictures.
    const QImage before = link->grab().toImage();
    link->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focused(), link);
    const QImage after = link->grab().toImage();
    const QRect edge = link->rect().adjusted(0, 0, -1, -1);
    int edgePixels = 0;
    int changed = 0;
    for (int x = edge.left(); x <= edge.right(); ++x) {
        for (int y = edge.top(); y <= edge.bottom(); ++y) {
            const bool onEdge =
                x == edge.left() || x == edge.right() || y == edge.top() || y == edge.bottom();
            // Each pixel is visited once, so the corners are not counted twice.
            if (!onEdge) continue;
            ++edgePixels;
            changed += before.pixel(x, y) != after.pixel(x, y);
        }
    }
    // A dotted line leaves gaps, so a third of the edge is enough: of 100 pixels 34 pass, as 102
    // is at least 100, and 33 do not.
    QVERIFY2(changed * 3 >= edgePixels, qPrintable(u"%1 of %2"_s.arg(changed).arg(edgePixels)));
}

}  // namespace barvohm

QTEST_MAIN(barvohm::WindowKeysTest)
#include "window_keys_test.moc"
