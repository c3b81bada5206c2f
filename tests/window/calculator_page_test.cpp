// The calculator page driven as a user drives it: keys typed into the entry field, picks in the
// band selectors, the band-count switch, clicks on standard values and the messages.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

#include "form_test.h"
#include "version.h"
#include "window/application.h"
#include "window/radio_group.h"

namespace barvohm {

using namespace Qt::StringLiterals;

// The test functions share no window state, since FormTest::init() builds a new window before a
// test function or data row runs. A function whose name ends in _data supplies the rows for its
// namesake, which reads them with QFETCH. Positions set by code evaluate nothing, so the tests use
// them to prepare a state and then make one user action whose effect they check.
class CalculatorPageTest : public FormTest {
    Q_OBJECT

  private:
    // Selector positions from left to right: three digits, multiplier, tolerance. The third digit
    // is included even on four bands, where its selector is hidden but keeps its position.
    QList<int> bandPositions() const {
        QList<int> positions;
        for (const char* name : {"ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3",
                                 "ComboBoxMultipl", "ComboBoxTolerance"}) {
            positions << control<QComboBox>(name)->currentIndex();
        }
        return positions;
    }
    // Declared outside the private slots, so QTest does not run it as a test function of its own.
    void verifyArrangement(int bands) const;

  private slots:
    void startState();
    void nothingIsCutOff_data();
    void nothingIsCutOff();
    void typedKeys_data();
    void typedKeys();
    void editingKeysStillEdit();
    void enterKeys_data();
    void enterKeys();
    void pastedTextIsNotFiltered();
    void userPickInSelector_data();
    void userPickInSelector();
    void positionSetByCodeRaisesNothing();
    void bandCountSwitch_data();
    void bandCountSwitch();
    void clickOnCheckedBandCountRaisesNothing();
    void standardValueClick_data();
    void standardValueClick();
    void invalidEntry_data();
    void invalidEntry();
    void fieldMenuInCzech_data();
    void fieldMenuInCzech();
};

// Checks the whole layout for 4 or 5 bands. By default a failed QCOMPARE returns from this helper
// alone, so the calling test goes on to its next statement with the failure already recorded.
void CalculatorPageTest::verifyArrangement(int bands) const {
    const bool five = bands == 5;
    // Item 0 stands for four bands and item 1 for five, the same mapping that
    // FormFixture::chooseBandCount() uses.
    QCOMPARE(control<RadioGroup>("RadioGroupNbAnneaux")->itemIndex(), bands - 4);
    QCOMPARE(control("ComboBoxChiffre1")->x(), five ? 8 : 24);
    QCOMPARE(control("ComboBoxChiffre2")->x(), five ? 72 : 98);
    QCOMPARE(control("ComboBoxChiffre3")->x(), 136);
    // The third digit's selector stays at 136 and is merely hidden on four bands. isVisible() also
    // needs visible ancestors, so with five bands this holds only while the calculator page is the
    // current tab.
    QCOMPARE(control("ComboBoxChiffre3")->isVisible(), five);
    QCOMPARE(control("ComboBoxMultipl")->x(), five ? 200 : 174);
    QCOMPARE(control("ComboBoxTolerance")->x(), five ? 272 : 256);
    QCOMPARE(control("LabelAChiffres")->x(), five ? 8 : 24);
    QCOMPARE(control("LabelAChiffres")->width(), five ? 185 : 129);
    QCOMPARE(control("LabelAMultipl")->x(), five ? 192 : 168);
    QCOMPARE(control("LabelAToler")->x(), five ? 272 : 256);
    for (const char* name : {"ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3",
                             "ComboBoxMultipl", "ComboBoxTolerance"}) {
        QCOMPARE(control(name)->y(), 40);
    }
}

// Checks the window as init() leaves it, before any input: frame, selectors, labels, focus and
// page sizes.
void CalculatorPageTest::startState() {
    TForm1& form = *fixture_->form;
    // The adjacent literals join into one UTF-16 string, which needs the version macro to be a
    // string literal; the suffix on the last piece applies to the whole.
    QCOMPARE(form.windowTitle(), u"Barvohm " BARVOHM_VERSION_MAJOR_MINOR ""_s);
    QCOMPARE(form.size(), QSize(403, 338));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Centred up to the title bar and borders, whose size is only known once shown.
    const QPoint offCentre = form.geometry().center() - form.screen()->availableGeometry().center();
    const QSize frame = form.frameGeometry().size() - form.size();
    // The centre may be off by up to the frame's whole width and height, because the frame is not
    // symmetric: the title bar sits on top alone.
    QVERIFY2(std::abs(offCentre.x()) <= frame.width() && std::abs(offCentre.y()) <= frame.height(),
             "the window opens centred");

    QCOMPARE(control<QTabWidget>("PageControl1")->currentWidget(), control("TabSheetRes"));
    verifyArrangement(4);
    // Multiplier position 3 multiplies by 10 and tolerance position 1 is 5 %. With both digits at
    // 0 the value is 0 whatever the multiplier, as the next lines expect.
    QCOMPARE(bandPositions(), (QList<int>{0, 0, 0, 3, 1}));
    QCOMPARE(text("LabelValeur"), u"0"_s);
    QCOMPARE(text("LabelTolerance"), u"5 %"_s);
    // The two blanks before the third colour are intended: some colour names begin with a blank of
    // their own, as the rows of typedKeys_data() show too.
    QCOMPARE(text("LabelCouleurs"), u"čern, čern,  hnědá, zl"_s);
    for (const char* name :
         {"LabelValE6", "LabelValE12", "LabelValE24", "LabelValE48", "LabelValE96"}) {
        QCOMPARE(text(name), u"0"_s);
    }

    // The entry field has the focus from the start and OK is the default button, so a user can
    // type a value and press Return without a click.
    QCOMPARE(QApplication::focusWidget(), control("Edit1"));
    QVERIFY(control<QLineEdit>("Edit1")->text().isEmpty());
    QVERIFY(control<QPushButton>("BoutonOK")->isDefault());
    for (const char* page : {"TabSheetRes", "TabSheetAide", "TabSheetAPropos"}) {
        const QSize size = control(page)->size();
        // An expected failure that passes counts as a failure too, so it is announced just for the
        // visible page under Adwaita, where the size does fall short. Continue lets the loop reach
        // the remaining pages.
        if (QApplication::style()->name().startsWith(u"adwaita"_s) && control(page)->isVisible()) {
            QEXPECT_FAIL("",
                         "Adwaita's taller tabs and wider pane frame leave the pages smaller; "
                         "the calculator page's controls still fit",
                         Continue);
        }
        QVERIFY2(size.width() >= 377 && size.height() >= 261,
                 qPrintable(u"%1 is %2 x %3"_s.arg(QLatin1StringView(page))
                                .arg(size.width())
                                .arg(size.height())));
    }
}

// The rows pair a band count with five selector positions in the order of bandPositions(). The
// high positions give long colour names and values, the last row a fractional multiplier.
void CalculatorPageTest::nothingIsCutOff_data() {
    QTest::addColumn<int>("bands");
    QTest::addColumn<QList<int>>("positions");

    QTest::newRow("start") << 4 << QList<int>{0, 0, 0, 3, 1};
    QTest::newRow("longest texts on four bands") << 4 << QList<int>{9, 9, 9, 8, 5};
    QTest::newRow("longest texts on five bands") << 5 << QList<int>{9, 9, 9, 9, 5};
    QTest::newRow("fractions on five bands") << 5 << QList<int>{1, 2, 3, 0, 6};
}

// Labels sized to their text must show all of it inside their box; fixed captions must fit.
void CalculatorPageTest::nothingIsCutOff() {
    QFETCH(int, bands);
    QFETCH(QList<int>, positions);
    // The band count comes first, because a switch moves the multiplier's position and would undo
    // one set before it.
    fixture_->chooseBandCount(bands);
    const char* selectors[] = {"ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3",
                               "ComboBoxMultipl", "ComboBoxTolerance"};
    for (int band = 0; band < 5; ++band) {
        // Setting a position by code evaluates nothing, so the labels keep their old texts until
        // the signal below is emitted.
        control<QComboBox>(selectors[band])->setCurrentIndex(positions[band]);
    }
    // A user's pick of the tolerance's own position evaluates everything.
    auto* tolerance = control<QComboBox>("ComboBoxTolerance");
    emit tolerance->activated(tolerance->currentIndex());

    for (QLabel* label : control("TabSheetRes")->findChildren<QLabel*>()) {
        // A wrapping label breaks its text to the width it has, so the width of its size hint is
        // no lower bound for it.
        if (label->wordWrap()) continue;
        const QString name = label->objectName();
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name + u" is cut"_s));
        const QWidget* box = label->parentWidget();
        // right() is the last column inside the label. In a box 100 pixels wide it may be 98 at
        // most, which leaves column 99 to the box's frame.
        QVERIFY2(label->geometry().right() < box->width() - 1,
                 qPrintable(name + u" runs out of its box: "_s + label->text()));
    }
    for (QGroupBox* box : control("TabSheetRes")->findChildren<QGroupBox*>()) {
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) < box->width() - 8,
                 qPrintable(box->objectName()));
    }
    auto* pages = control<QTabWidget>("PageControl1");
    for (int page = 0; page < pages->count(); ++page) {
        QString caption = pages->tabText(page);
        // The ampersand marks the access key and is not drawn, so it must not count towards the
        // width.
        caption.remove(u'&');
        QVERIFY2(pages->fontMetrics().horizontalAdvance(caption) <=
                     pages->tabBar()->tabRect(page).width(),
                 qPrintable(caption));
    }
    for (const char* name : {"BoutonOK", "BoutonReduire", "BoutonQuitter"}) {
        auto* button = control<QPushButton>(name);
        QString caption = button->text();
        caption.remove(u'&');
        // An icon takes its own width and 4 pixels of gap from the caption's room; without an icon
        // nothing is deducted. The 8 pixels below allow for the button's edges.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        QVERIFY2(button->fontMetrics().horizontalAdvance(caption) + icon + 8 <= button->width(),
                 name);
    }
}

// Columns are the keys typed, the text the field then holds, and the value and colours after
// Return. Commas in field and value stand for the locale's decimal separator and pass through
// local(); the colour texts are compared as they are.
void CalculatorPageTest::typedKeys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("colours");

    // Four bands hold two digits: 4700 is 47 x 100, hence yellow, violet and red, followed by gold
    // for 5 %.
    QTest::newRow("comma and small k") << "4,7k"
                                       << "4,7K"
                                       << "4,7 K"
                                       << "žlutá, fialov,  rudá, zl";
    QTest::newRow("point and capital K") << "4.7K"
                                         << "4,7K"
                                         << "4,7 K"
                                         << "žlutá, fialov,  rudá, zl";
    // A letter can take the place of the separator: 2M2 reads as 2,2 M, which is 22 x 100 000, so
    // the multiplier is green.
    QTest::newRow("small m as separator") << "2m2"
                                          << "2M2"
                                          << "2,2 M"
                                          << " rudá,  rudá, zele, zl";
    // Blank, signs and E never reach the field, which leaves 1235. Two digits remain of it on four
    // bands: 12 x 100, shown as 1,2 K.
    QTest::newRow("blank, signs and E swallowed") << "1 2-3+E5"
                                                  << "1235"
                                                  << "1,2 K"
                                                  << " hnědá,  rudá,  rudá, zl";
    QTest::newRow("other letters swallowed") << "abc99xyz"
                                             << "99"
                                             << "99"
                                             << " bílá,  bílá, čern, zl";
}

// Types into the empty field and checks twice: before Return, when just the field has changed, and
// after it, when value and colours have followed.
void CalculatorPageTest::typedKeys() {
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, colours);
    auto* edit = control<QLineEdit>("Edit1");
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), local(field));
    // Typing alone evaluates nothing; the value still reads 0 until Return is pressed.
    QCOMPARE(text("LabelValeur"), u"0"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(text("LabelValeur"), local(value));
    QCOMPARE(text("LabelCouleurs"), colours);
    // The evaluation leaves the typed text as it was and does not rewrite it in the form of the
    // value label.
    QCOMPARE(edit->text(), local(field));
}

// The filter on typed characters must let the editing keys through. Home and Delete turn 123 into
// 23, then End and Backspace turn that into 2.
void CalculatorPageTest::editingKeysStillEdit() {
    auto* edit = control<QLineEdit>("Edit1");
    QTest::keyClicks(edit, "123");
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), u"23"_s);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), u"2"_s);
}

// Return runs the evaluation when pressed alone. With Shift, Ctrl or Alt it must do nothing.
void CalculatorPageTest::enterKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("runsOk");

    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    // Keypad Enter arrives with KeypadModifier set, so a check for no modifiers at all would
    // wrongly refuse this key.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << true;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << false;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier)
                                << false;
}

void CalculatorPageTest::enterKeys() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, runsOk);
    auto* edit = control<QLineEdit>("Edit1");
    QTest::keyClicks(edit, "47");
    QTest::keyClick(edit, Qt::Key(key), modifiers);
    // 47 is 47 x 1 and appears unchanged. Where the key must not evaluate, the label still shows
    // the 0 of the start state.
    QCOMPARE(text("LabelValeur"), runsOk ? u"47"_s : u"0"_s);
}

// The filter works on keystrokes, not on the field's contents: the leading blank and the one
// before K would be swallowed if typed, but survive a paste. The evaluation then has to cope with
// them and still reads 4,7 K.
void CalculatorPageTest::pastedTextIsNotFiltered() {
    auto* edit = control<QLineEdit>("Edit1");
    QGuiApplication::clipboard()->setText(local(u" 4,7 K"_s));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), local(u" 4,7 K"_s));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(text("LabelValeur"), local(u"4,7 K"_s));
}

// Starting from positions 0, 0 and multiplier 3, a row changes one selector. For a row without the
// open list, item must be 1, since one press of Down moves one step from the start position 0.
void CalculatorPageTest::userPickInSelector_data() {
    QTest::addColumn<QString>("selector");
    QTest::addColumn<bool>("inOpenList");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("firstDigitBefore");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tolerance");

    // The digits become 10, and 10 x 10 gives 100.
    QTest::newRow("arrow key on the first digit") << "ComboBoxChiffre1" << false << 1 << 0 << "100"
                                                  << "5 %";
    QTest::newRow("open list of the second digit") << "ComboBoxChiffre2" << true << 7 << 0 << "70"
                                                   << "5 %";
    // The first digit is set to 2 beforehand, as a multiplier on 00 would show no change. Position
    // 5 multiplies by 1000, so 20 becomes 20 K.
    QTest::newRow("open list of the multiplier") << "ComboBoxMultipl" << true << 5 << 2 << "20 K"
                                                 << "5 %";
    // The value stays 0, because the tolerance has no part in it; just the tolerance label
    // changes.
    QTest::newRow("open list of the tolerance") << "ComboBoxTolerance" << true << 2 << 0 << "0"
                                                << "1 %";
}

void CalculatorPageTest::userPickInSelector() {
    QFETCH(QString, selector);
    QFETCH(bool, inOpenList);
    QFETCH(int, item);
    QFETCH(int, firstDigitBefore);
    QFETCH(QString, value);
    QFETCH(QString, tolerance);
    // This sets the digit silently, so the value checked at the end can come from the user's pick
    // alone.
    control<QComboBox>("ComboBoxChiffre1")->setCurrentIndex(firstDigitBefore);
    auto* combo = control<QComboBox>(qPrintable(selector));
    if (inOpenList) {
        QVERIFY(fixture_->pickInOpenList(combo, item));
    } else {
        // With the list closed, an arrow key changes the position directly, and Qt reports that as
        // a user's choice just as it does a click in the open list.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
    }
    QCOMPARE(combo->currentIndex(), item);
    QCOMPARE(text("LabelValeur"), local(value));
    QCOMPARE(text("LabelTolerance"), local(tolerance));
}

// The counterpart of userPickInSelector(): the selectors move, yet the labels keep the start
// state. Other tests rely on this to prepare positions without an evaluation.
void CalculatorPageTest::positionSetByCodeRaisesNothing() {
    control<QComboBox>("ComboBoxChiffre1")->setCurrentIndex(4);
    control<QComboBox>("ComboBoxTolerance")->setCurrentIndex(2);
    QCOMPARE(text("LabelValeur"), u"0"_s);
    QCOMPARE(text("LabelTolerance"), u"5 %"_s);
}

// The choices are clicked in order, and the last one must equal the expected band count. Five
// bands have one more digit, so the multiplier goes one position down, from 3 to 2, and back up to
// 3 on four bands. The third row checks that repeated switches do not drift.
void CalculatorPageTest::bandCountSwitch_data() {
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("multiplier");

    QTest::newRow("five") << QList<int>{5} << 5 << 2;
    QTest::newRow("five, then four again") << QList<int>{5, 4} << 4 << 3;
    QTest::newRow("five, four, five") << QList<int>{5, 4, 5} << 5 << 2;
}

void CalculatorPageTest::bandCountSwitch() {
    QFETCH(QList<int>, choices);
    QFETCH(int, bands);
    QFETCH(int, multiplier);
    for (const int choice : choices) fixture_->chooseBandCount(choice);
    verifyArrangement(bands);
    QCOMPARE(control<QComboBox>("ComboBoxMultipl")->currentIndex(), multiplier);
}

void CalculatorPageTest::clickOnCheckedBandCountRaisesNothing() {
    // A change would evaluate the bands, which now read 40.
    control<QComboBox>("ComboBoxChiffre1")->setCurrentIndex(4);
    // Four bands are the start state, so this click hits the button already checked and changes
    // nothing.
    fixture_->chooseBandCount(4);
    QCOMPARE(text("LabelValeur"), u"0"_s);
    QCOMPARE(control<QComboBox>("ComboBoxMultipl")->currentIndex(), 3);
}

// Before the click the label shows the standard value for the present bands. The click may switch
// the band count, and the standard value is then found anew from the digits that count after the
// switch, so it can differ from the one clicked.
void CalculatorPageTest::standardValueClick_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("bandsAfterEntry");
    QTest::addColumn<QString>("standardLabel");
    QTest::addColumn<QString>("shownBefore");
    QTest::addColumn<int>("bands");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tolerance");
    // 0 for a click, else the key pressed while the value has the focus.
    QTest::addColumn<int>("key");

    // 125 lies halfway between 100 and 150, and 150 is shown. The click changes to four bands,
    // which leaves 12 x 10 = 120, and to that 100 is nearer.
    QTest::newRow("E6 from five bands") << "125" << 5 << "LabelValE6"
                                        << "150" << 4 << "100"
                                        << "5 %" << 0;
    // On four bands the value is 47 x 100 = 4700, nearest to 4,64 K. The click changes to five
    // bands, where the kept 9 counts again: 479 x 10 = 4790, nearest to 4,87 K.
    QTest::newRow("E48 from four bands with a kept third digit") << "4790" << 4 << "LabelValE48"
                                                                 << "4,64 K" << 5 << "4,87 K"
                                                                 << "2 %" << 0;
    // The band count already fits, so the value does not change on the way: 4790 is nearest to
    // 4,75 K both before and after.
    QTest::newRow("E96 on five bands keeps them") << "4790" << 5 << "LabelValE96"
                                                  << "4,75 K" << 5 << "4,75 K"
                                                  << "1 %" << 0;
    QTest::newRow("E6 from five bands, by Enter") << "125" << 5 << "LabelValE6"
                                                  << "150" << 4 << "100"
                                                  << "5 %" << int(Qt::Key_Return);
    QTest::newRow("E48 from four bands, by Space") << "4790" << 4 << "LabelValE48"
                                                   << "4,64 K" << 5 << "4,87 K"
                                                   << "2 %" << int(Qt::Key_Space);
}

void CalculatorPageTest::standardValueClick() {
    QFETCH(QString, entry);
    QFETCH(int, bandsAfterEntry);
    QFETCH(QString, standardLabel);
    QFETCH(QString, shownBefore);
    QFETCH(int, bands);
    QFETCH(QString, value);
    QFETCH(QString, tolerance);
    QFETCH(int, key);
    // The entry is made on five bands so that all three digits reach the selectors. A later switch
    // to four hides the third digit without clearing it, which the E48 rows depend on.
    fixture_->chooseBandCount(5);
    fixture_->enter(entry);
    fixture_->chooseBandCount(bandsAfterEntry);
    auto* label = control<QLabel>(qPrintable(standardLabel));
    // A check of the starting point: without it, a wrong value after the click could not be told
    // from a wrong one before it.
    QCOMPARE(label->text(), local(shownBefore));
    if (key == 0) {
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    } else {
        // The standard values can take the keyboard focus, and Return or Space on them must act as
        // a click does.
        label->setFocus(Qt::TabFocusReason);
        QTest::keyClick(label, Qt::Key(key));
    }
    verifyArrangement(bands);
    QCOMPARE(text("LabelValeur"), local(value));
    QCOMPARE(text("LabelTolerance"), local(tolerance));
}

// Two rows break the form of a number and two its range. The messages are compared exactly,
// including the blanks around the one for the maximum.
void CalculatorPageTest::invalidEntry_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");

    QTest::newRow("both letters") << "1K2M"
                                  << "Nesprávně zadaná hodnota !!!";
    QTest::newRow("two separators") << "1,2,3"
                                    << "Nesprávně zadaná hodnota !!!";
    QTest::newRow("below the minimum") << "0,0005"
                                       << "Minimum 0,1 Ohm";
    QTest::newRow("above the maximum") << "100M"
                                       << " Maximum 99 MOhm ";
}

void CalculatorPageTest::invalidEntry() {
    QFETCH(QString, entry);
    QFETCH(QString, message);
    // A valid entry first, so that the values checked at the end differ from the start state;
    // otherwise a reset to the start would pass as unchanged.
    fixture_->enter(u"4,7K"_s);
    const QList<int> bandsBefore = bandPositions();
    fixture_->enter(entry);

    // Taking the boxes also empties the record; one left there would make FormTest::cleanup() fail
    // the test.
    const QList<SeenBox> boxes = fixture_->boxes.take();
    // On a mismatch the function returns here, so the lines below can rely on the first element
    // being there.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, u"Barvohm"_s);
    QCOMPARE(boxes[0].text, message);
    // A message about an entry has no icon, unlike the error report, which carries the stop icon.
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes[0].buttons.size(), 1);
    QVERIFY(boxes[0].applicationModal);

    // A rejected entry stays in the field, while selectors, value and colours keep the result of
    // the last valid one.
    QCOMPARE(control<QLineEdit>("Edit1")->text(), local(entry));
    QCOMPARE(bandPositions(), bandsBefore);
    QCOMPARE(text("LabelValeur"), local(u"4,7 K"_s));
    QCOMPARE(text("LabelCouleurs"), u"žlutá, fialov,  rudá, zl"_s);
}

void CalculatorPageTest::fieldMenuInCzech_data() {
    QTest::addColumn<QString>("czech");
    // The ampersand belongs to the expected text, so the access key of the translation is checked
    // along with the word.
    QTest::newRow("Undo") << u"&Zpět"_s;
    QTest::newRow("Cut") << u"&Vyjmout"_s;
    QTest::newRow("Copy") << u"&Kopírovat"_s;
    QTest::newRow("Paste") << u"&Vložit"_s;
}

// Qt's own texts, as the field's context menu shows them, are Czech as the window's are.
void CalculatorPageTest::fieldMenuInCzech() {
    QFETCH(QString, czech);
    // Qt leaves the ownership of this menu to the caller, hence the unique_ptr. The menu is never
    // opened; its actions are enough.
    const std::unique_ptr<QMenu> menu(control<QLineEdit>("Edit1")->createStandardContextMenu());
    QStringList shown;
    // An action's text may carry its shortcut after a tab character; just the part before the tab
    // is compared.
    for (const QAction* action : menu->actions()) shown << action->text().section(u'\t', 0, 0);
    QVERIFY2(shown.contains(czech), qPrintable(shown.join(u" | ")));
}

}  // namespace barvohm

// The program's own application object, which loads Qt's translation; as QTEST_MAIN does
// otherwise.
int main(int argc, char** argv) {
    barvohm::BarvohmApplication application(argc, argv);
    // Qt then takes the screen to have 96 dots per inch, so fonts sized in points come out equally
    // large in pixels on any screen. The checks of text against fixed widths depend on that.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    barvohm::CalculatorPageTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "calculator_page_test.moc"
