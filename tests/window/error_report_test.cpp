// The general error report: an exception that a handler lets out stops at the handler's edge, is
// shown in a stop box captioned with the application title, and the program goes on.
#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <stdexcept>

#include "modal_box_closer.h"
#include "window/application.h"
#include "window/guarded.h"
#include "window/messages.h"

namespace barvohm {
namespace {

using namespace Qt::StringLiterals;

// Its mouse handler fails after counting the press.
class FailingWidget : public QWidget {
  public:
    // Public, so that the test can read how often the handler ran.
    int presses = 0;

  protected:
    void mousePressEvent(QMouseEvent*) override {
        // The guard sits inside the override because Qt calls the handler directly, with no
        // connection that guarded() could wrap. An exception must not travel on into Qt's event
        // delivery.
        runGuarded([this] {
            ++presses;
            throw std::invalid_argument("bad");
        });
    }
};

}  // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT

  private:
    // One closer serves the whole class, so its record outlasts a single test function.
    ModalBoxCloser boxes_;

  private slots:
    // Empties the record before a test function or row, so that boxes an earlier failure left
    // there do not spoil the counts.
    void init() { boxes_.take(); }

    void messageWithFullStop_data();
    void messageWithFullStop();
    void programGoesOnAfterTheReport();
    void handlerTakesTheSignalsArguments();
    void errorInAnEventOverride();
    void boxIsWideEnoughForItsTitle_data();
    void boxIsWideEnoughForItsTitle();
};

// The rows mark out the rule by the last character: one whose code comes after the full stop gets
// a stop added, the full stop itself or one before it does not. Slash and hyphen are its direct
// neighbours in ASCII and pin the limit on both sides.
void ErrorReportTest::messageWithFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter") << "Boom"
                            << "Boom.";
    QTest::newRow("digit") << "Error 100"
                           << "Error 100.";
    QTest::newRow("letter beyond ASCII") << "Chyba kódu ž"
                                         << "Chyba kódu ž.";
    QTest::newRow("slash, just after the stop") << "a/"
                                                << "a/.";
    QTest::newRow("full stop itself") << "Done."
                                      << "Done.";
    QTest::newRow("hyphen, just before the stop") << "a-"
                                                  << "a-";
    QTest::newRow("exclamation marks") << "Nesprávně !!!"
                                       << "Nesprávně !!!";
    QTest::newRow("closing parenthesis") << "(note)"
                                         << "(note)";
    // An empty message has no last character to look at and stays empty.
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorReportTest::messageWithFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QPushButton button;
    // toStdString() encodes as UTF-8, so the row with the Czech letter also checks that the report
    // decodes what() as UTF-8.
    connect(&button, &QPushButton::clicked, &button,
            guarded([&message] { throw std::runtime_error(message.toStdString()); }));
    // click() needs no visible button. The boxes are read right after it, so the report must have
    // opened and closed before it returns.
    button.click();

    const QList<SeenBox> seen = boxes_.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, u"Barvohm"_s);
    QCOMPARE(seen[0].text, shown);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].buttons.size(), 1);
    QVERIFY(seen[0].applicationModal);
}

// The second click is the real check: it reaches the handler just if the first exception harmed
// neither the connection nor the event handling.
void ErrorReportTest::programGoesOnAfterTheReport() {
    QPushButton button(u"Go"_s);
    int clicks = 0;
    connect(&button, &QPushButton::clicked, &button, guarded([&clicks] {
        ++clicks;
        throw std::out_of_range("out of range");
    }));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    const QList<SeenBox> seen = boxes_.take();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[1].text, u"out of range."_s);
}

// guarded() has to pass the signal's argument on. The value is stored before the throw, so the
// list shows all three calls, and the single box shows that 2 alone failed.
void ErrorReportTest::handlerTakesTheSignalsArguments() {
    QSpinBox box;
    QList<int> values;
    connect(&box, &QSpinBox::valueChanged, &box, guarded([&values](int value) {
        values << value;
        if (value == 2) throw std::runtime_error("two");
    }));
    // A new spin box stands at 0, so setting 1 is a change and emits the signal.
    box.setValue(1);
    box.setValue(2);
    box.setValue(3);
    QCOMPARE(values, (QList<int>{1, 2, 3}));
    const QList<SeenBox> seen = boxes_.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, u"two."_s);
}

// The same check for an event handler in place of a connection: two presses are counted and two
// reports shown, so the first exception did not stop the second.
void ErrorReportTest::errorInAnEventOverride() {
    FailingWidget widget;
    widget.resize(40, 40);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTest::mouseClick(&widget, Qt::LeftButton);
    QTest::mouseClick(&widget, Qt::LeftButton);
    QCOMPARE(widget.presses, 2);
    const QList<SeenBox> seen = boxes_.take();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].text, u"bad."_s);
}

// Short texts are the critical case, since the text then does not widen the box by itself. One row
// goes through showMessage(), the other through showErrorReport().
void ErrorReportTest::boxIsWideEnoughForItsTitle_data() {
    QTest::addColumn<bool>("errorReport");
    QTest::addColumn<QString>("text");
    QTest::newRow("the shortest message of the program's own") << false << "Minimum 0,1 Ohm";
    QTest::newRow("an error report of one letter") << true << "x";
}

// Narrower, the box would have its title "Barvohm" cut short in the title bar.
void ErrorReportTest::boxIsWideEnoughForItsTitle() {
    QFETCH(bool, errorReport);
    QFETCH(QString, text);
    if (errorReport) {
        showErrorReport(nullptr, text);
    } else {
        showMessage(nullptr, text);
    }
    const QList<SeenBox> seen = boxes_.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, u"Barvohm"_s);
    // The needed width depends on the style in use, so it is computed here and not written down as
    // a number.
    const int needed = titleBarWidth(seen[0].title, QApplication::style());
    QVERIFY2(seen[0].width >= needed,
             qPrintable(u"%1 pixels wide of %2"_s.arg(seen[0].width).arg(needed)));
}

}  // namespace barvohm

int main(int argc, char** argv) {
    // The application object comes first, because the widgets in the tests cannot be created
    // without it.
    barvohm::BarvohmApplication application(argc, argv);
    barvohm::ErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_report_test.moc"
