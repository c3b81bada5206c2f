// A StatusNotifierItem watcher and host of the smallest kind, as Plasma's panel and GNOME's
// AppIndicator extension are to the program: it owns org.kde.StatusNotifierWatcher on the session
// bus, reports a registered host, and clicks the items that register with it.
//
// It prints "ready" once it owns the watcher's name and "registered SERVICE" for each item that
// registers; it reads one command a line from its standard input, for the last item registered:
// "activate" (a click) or "context" (a right click), answering "done" or "failed: ERROR"; "menu",
// answering "menu" and the labels of the menu that the item offers over DBusMenu, each after a
// "|"; "choose LABEL", which clicks that menu entry as a host that draws the menu itself does.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusVariant>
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

struct MenuEntry {
    int id;
    QString label;
};

// One node of a DBusMenu layout, (ia{sv}av): its id, its properties and its children.
void readLayout(const QDBusArgument& node, QList<MenuEntry>& entries) {
    int id = 0;
    QVariantMap properties;
    node.beginStructure();
    node >> id >> properties;
    node.beginArray();
    while (!node.atEnd()) {
        QDBusVariant child;
        node >> child;
        readLayout(qvariant_cast<QDBusArgument>(child.variant()), entries);
    }
    node.endArray();
    node.endStructure();
    if (properties.value(QStringLiteral("type")).toString() != QStringLiteral("separator") &&
        properties.contains(QStringLiteral("label"))) {
        entries.append({id, properties.value(QStringLiteral("label")).toString()});
    }
}

// A call on the DBusMenu object that the item names as its menu.
QDBusMessage menuCall(const Watcher& watcher, const QString& method) {
    QDBusInterface item(watcher.lastItem(), QStringLiteral("/StatusNotifierItem"),
                        QStringLiteral("org.kde.StatusNotifierItem"));
    return QDBusMessage::createMethodCall(watcher.lastItem(),
                                          item.property("Menu").value<QDBusObjectPath>().path(),
                                          QStringLiteral("com.canonical.dbusmenu"), method);
}

// The entries of the item's menu, or an empty list with the reason in error.
QList<MenuEntry> menuOf(const Watcher& watcher, QString& error) {
    QDBusMessage call = menuCall(watcher, QStringLiteral("GetLayout"));
    call << 0 << -1 << QStringList();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        error = QStringLiteral("no menu at ") + call.path() + QStringLiteral(": ") +
                reply.errorMessage();
        return {};
    }
    QList<MenuEntry> entries;
    readLayout(qvariant_cast<QDBusArgument>(reply.arguments().at(1)), entries);
    return entries;
}

void sayMenu(const Watcher& watcher) {
    QString error;
    QString line = QStringLiteral("menu");
    for (const MenuEntry& entry : menuOf(watcher, error)) line += u'|' + entry.label;
    say(error.isEmpty() ? line : QStringLiteral("failed: ") + error);
}

void choose(const Watcher& watcher, const QString& label) {
    QString error;
    for (const MenuEntry& entry : menuOf(watcher, error)) {
        if (entry.label != label) continue;
        QDBusMessage call = menuCall(watcher, QStringLiteral("Event"));
        call << entry.id << QStringLiteral("clicked")
             << QVariant::fromValue(QDBusVariant(QString())) << 0U;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        say(reply.type() == QDBusMessage::ErrorMessage
                ? QStringLiteral("failed: ") + reply.errorMessage()
                : QStringLiteral("done"));
        return;
    }
    say(QStringLiteral("failed: no entry \"") + label + QStringLiteral("\" ") + error);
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
        } else if (command == "menu") {
            sayMenu(*watcher);
        } else if (command.rfind("choose ", 0) == 0) {
            choose(*watcher, QString::fromStdString(command.substr(7)));
        } else {
            say(QStringLiteral("failed: unknown command ") + QString::fromStdString(command));
        }
    });
    return application.exec();
}

#include "status_notifier_host.moc"
