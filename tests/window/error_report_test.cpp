// The general error report: an exception that escapes an event handler is shown in a stop box
// captioned with the application title, and the program goes on.
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "modal_box_closer.h"
#include "window/application.h"

namespace barvohm {
namespace {

using namespace Qt::StringLiterals;

const QEvent::Type kFailingEvent = static_cast<QEvent::Type>(QEvent::User + 1);

// Throws the given message from its handler of kFailingEvent, and counts what it handled.
class FailingReceiver : public QObject {
  public:
    std::string message;
    int handled = 0;

    bool event(QEvent* event) override {
        if (event->type() != kFailingEvent) return QObject::event(event);
        ++handled;
        throw std::runtime_error(message);
    }
};

}  // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT

  private:
    ModalBoxCloser boxes_;

  private slots:
    void init() { boxes_.take(); }

    void messageWithFullStop_data();
    void messageWithFullStop();
    void programGoesOnAfterTheReport();
    void errorInAClickHandler();
};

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
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorReportTest::messageWithFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    FailingReceiver receiver;
    receiver.message = message.toStdString();
    QEvent failing(kFailingEvent);
    QCoreApplication::sendEvent(&receiver, &failing);

    const QList<SeenBox> seen = boxes_.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, u"Barvohm"_s);
    QCOMPARE(seen[0].text, shown);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].buttons.size(), 1);
    QVERIFY(seen[0].applicationModal);
}

void ErrorReportTest::programGoesOnAfterTheReport() {
    FailingReceiver receiver;
    receiver.message = "first";
    QCoreApplication::postEvent(&receiver, new QEvent(kFailingEvent));
    QCoreApplication::postEvent(&receiver, new QEvent(kFailingEvent));
    QTRY_COMPARE(receiver.handled, 2);
    QCOMPARE(boxes_.take().size(), 2);
}

void ErrorReportTest::errorInAClickHandler() {
    QPushButton button(u"Go"_s);
    int clicks = 0;
    connect(&button, &QPushButton::clicked, &button, [&clicks] {
        ++clicks;
        throw std::out_of_range("out of range");
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    const QList<SeenBox> seen = boxes_.take();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[1].text, u"out of range."_s);
}

}  // namespace barvohm

int main(int argc, char** argv) {
    barvohm::BarvohmApplication application(argc, argv);
    barvohm::ErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_report_test.moc"
