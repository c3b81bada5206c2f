// What a screen reader hears: every control that the keyboard reaches, and every result, has a
// name and a description in Czech, and each result's name carries its value.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "form_test.h"

namespace barvohm {
namespace {

using namespace Qt::StringLiterals;

QString spoken(QWidget* control, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible != nullptr ? accessible->text(text) : QString();
}

}  // namespace

class ScreenReaderTest : public FormTest {
    Q_OBJECT

  private slots:
    void everyControlIsNamedAndDescribed_data();
    void everyControlIsNamedAndDescribed();
    void namesSayWhatEachControlIs_data();
    void namesSayWhatEachControlIs();
    void resultNamesFollowEachPick_data();
    void resultNamesFollowEachPick();
};

void ScreenReaderTest::everyControlIsNamedAndDescribed_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("calculator") << u"TabSheetRes"_s;
    QTest::newRow("help") << u"TabSheetAide"_s;
    QTest::newRow("About") << u"TabSheetAPropos"_s;
}

// Whatever the keyboard reaches; the tab bar speaks as its tabs, named by their captions.
void ScreenReaderTest::everyControlIsNamedAndDescribed() {
    QFETCH(QString, page);
    auto* pages = control<QTabWidget>("PageControl1");
    pages->setCurrentWidget(control(qPrintable(page)));
    for (QWidget* widget : fixture_->form->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus) ||
            widget == pages->tabBar()) {
            continue;
        }
        const QString what = QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                             widget->objectName() + u' ' + spoken(widget, QAccessible::Name);
        QVERIFY2(!spoken(widget, QAccessible::Name).isEmpty(), qPrintable(what));
        QVERIFY2(!spoken(widget, QAccessible::Description).isEmpty(), qPrintable(what));
    }
}

void ScreenReaderTest::namesSayWhatEachControlIs_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("entry field") << u"Edit1"_s << u"Hodnota rezistoru"_s;
    QTest::newRow("first band") << u"ComboBoxChiffre1"_s << u"1. pruh"_s;
    QTest::newRow("third band") << u"ComboBoxChiffre3"_s << u"3. pruh"_s;
    QTest::newRow("multiplier") << u"ComboBoxMultipl"_s << u"Násobitel"_s;
    QTest::newRow("tolerance band") << u"ComboBoxTolerance"_s << u"Tolerance"_s;
    QTest::newRow("value") << u"LabelValeur"_s << local(u"Hodnota (Ohm): 4,7 K"_s);
    QTest::newRow("tolerance") << u"LabelTolerance"_s << u"Tolerance: 5 %"_s;
    QTest::newRow("colours") << u"LabelCouleurs"_s << u"Barvy pruhů: žlutá, fialov,  rudá, zl"_s;
    QTest::newRow("E12 value") << u"LabelValE12"_s << local(u"Série E12: 4,7 K"_s);
    QTest::newRow("E96 value") << u"LabelValE96"_s << local(u"Série E96: 4,75 K"_s);
    QTest::newRow("mail link") << u"LabelMail"_s << u"E-mail: barvohm@barvohm.org"_s;
    QTest::newRow("close button") << u"BoutonQuitter"_s << u"Konec"_s;
}

// A selector is named by its band, not by its value; a result by its caption and its value.
// Qt on Linux gives a drop-down list its value as name, and the label whose buddy it is as its
// label: there, the name reaches the reader for the selectors that have such a label.
void ScreenReaderTest::namesSayWhatEachControlIs() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    fixture_->enter(u"4,7K"_s);
    QWidget* named = this->control(qPrintable(control));
    QCOMPARE(named->accessibleName(), name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(named);
    QVERIFY(accessible != nullptr);
    const auto labels = accessible->relations(QAccessible::Label);
    if (qobject_cast<QComboBox*>(named) == nullptr) {
        QCOMPARE(accessible->text(QAccessible::Name), name);
        return;
    }
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
        if (qobject_cast<QLabel*>(label->object()) == nullptr) continue;
        QCOMPARE(label->text(QAccessible::Name).trimmed(), name);
        return;
    }
    QVERIFY2(control.startsWith(u"ComboBoxChiffre"_s), "a band selector without its label");
}

// Each pick renames the result it changes: Qt tells the screen reader of a new name.
void ScreenReaderTest::resultNamesFollowEachPick_data() {
    QTest::addColumn<QString>("selector");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("heard");
    QTest::newRow("first band yellow")
        << u"ComboBoxChiffre1"_s << 4 << u"LabelValeur"_s << u"Hodnota (Ohm): 400"_s;
    QTest::newRow("second band violet")
        << u"ComboBoxChiffre2"_s << 7 << u"LabelValeur"_s << u"Hodnota (Ohm): 70"_s;
    QTest::newRow("tolerance 1 %")
        << u"ComboBoxTolerance"_s << 2 << u"LabelTolerance"_s << u"Tolerance: 1 %"_s;
}

void ScreenReaderTest::resultNamesFollowEachPick() {
    QFETCH(QString, selector);
    QFETCH(int, item);
    QFETCH(QString, result);
    QFETCH(QString, heard);
    QVERIFY(fixture_->pickInOpenList(control<QComboBox>(qPrintable(selector)), item));
    QCOMPARE(control(qPrintable(result))->accessibleName(), local(heard));
}

}  // namespace barvohm

QTEST_MAIN(barvohm::ScreenReaderTest)
#include "screen_reader_test.moc"
