/*
 * Reads the watcher's property over the session bus; an unreachable watcher gives an invalid
 * interface, and an unreadable property converts to false.
 */
#include "status_notifier.h"

#include <QDBusConnection>
#include <QDBusInterface>

namespace barvohm {

bool statusNotifierHostRegistered() {
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusInterface host(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher,
                        QDBusConnection::sessionBus());
    return host.isValid() && host.property("IsStatusNotifierHostRegistered").toBool();
}

}  // namespace barvohm
