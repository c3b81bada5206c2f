#include <xcb/xcb.h>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "icon_hosts.h"

namespace barvohm {
namespace {

// The X11 area owns the selection named after the screen, as the system tray protocol has it.
bool x11TrayAreaPresent() {
    // The offscreen platform may offer an X11 interface with no connection behind it.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return false;
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) != 0) std::free(host);
    const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.c_str()),
            nullptr),
        &std::free);
    if (atom == nullptr || atom->atom == XCB_ATOM_NONE) return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                      nullptr),
        &std::free);
    return owner != nullptr && owner->owner != XCB_WINDOW_NONE;
}

// Asked as Qt asks it: the watcher is on the session bus and reports a registered host.
bool statusNotifierHostRegistered() {
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusInterface host(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher,
                        QDBusConnection::sessionBus());
    return host.isValid() && host.property("IsStatusNotifierHostRegistered").toBool();
}

}  // namespace

IconHosts iconHostsNow() {
    return {.trayArea = x11TrayAreaPresent(), .statusNotifierHost = statusNotifierHostRegistered()};
}

}  // namespace barvohm
