// A StatusNotifierItem watcher and host of the smallest kind, as Plasma's panel and GNOME's
// AppIndicator extension are to the program: it owns org.kde.StatusNotifierWatcher on the session
// bus, reports a registered host, and clicks the items that register with it.
//
// It prints "ready" once it owns the watcher's name and "registered SERVICE" for each item that
// registers; it reads one command a line from its standard input: "activate" (a click) or
// "context" (a right click) on the last item registered, answering "done" or "failed: ERROR".
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

void say(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

class Watcher : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

  public:
    explicit Watcher(QObject* parent) : QDBusAbstractAdaptor(parent) {}

    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return items_; }
    QString lastItem() const { return items_.isEmpty() ? QString() : items_.back(); }

  public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        items_.removeAll(service);
        items_ << service;
        say(QStringLiteral("registered ") + service);
        emit StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

  signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();

  private:
    QStringList items_;
};

void click(const Watcher& watcher, const QString& method) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(watcher.lastItem(), QStringLiteral("/StatusNotifierItem"),
                                       QStringLiteral("org.kde.StatusNotifierItem"), method);
    call << 8 << 8;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    say(reply.type() == QDBusMessage::ErrorMessage
            ? QStringLiteral("failed: ") + reply.errorMessage()
            : QStringLiteral("done"));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    QObject root;
    auto* watcher = new Watcher(&root);
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &root) ||
        !bus.registerService(kWatcher)) {
        say(QStringLiteral("failed: ") + bus.lastError().message());
        return 1;
    }
    say(QStringLiteral("ready"));

    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string command;
        if (!std::getline(std::cin, command)) {
            QCoreApplication::quit();
        } else if (command == "activate") {
            click(*watcher, QStringLiteral("Activate"));
        } else if (command == "context") {
            click(*watcher, QStringLiteral("ContextMenu"));
        } else {
            say(QStringLiteral("failed: unknown command ") + QString::fromStdString(command));
        }
    });
    return application.exec();
}

#include "status_notifier_host.moc"
