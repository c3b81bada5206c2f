#include "notification_area.h"

#include <QMenu>

#include "icon_hosts.h"

namespace barvohm {
namespace {

// How often the area is looked for while the icon is up: a lost window comes back within it.
constexpr int kAreaWatchMilliseconds = 1000;

}  // namespace

IconMouse iconMouseOf(QSystemTrayIcon::ActivationReason reason, ClickReports reports) {
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            return IconMouse::LeftDoubleClick;
        case QSystemTrayIcon::Trigger:
            return reports == ClickReports::SingleOnly ? IconMouse::LeftDoubleClick
                                                       : IconMouse::Other;
        case QSystemTrayIcon::Context:
            return IconMouse::RightButtonDown;
        default:
            return IconMouse::Other;
    }
}

SystemNotificationArea::SystemNotificationArea(QObject* parent) : NotificationArea(parent) {
    areaWatch_.setInterval(kAreaWatchMilliseconds);
    connect(&areaWatch_, &QTimer::timeout, this, &SystemNotificationArea::watchTheArea);
}

// Asked of the hosts directly, not of Qt: Qt asks the session bus once for a StatusNotifierItem
// host and keeps that answer for the whole session, so that a host started later would never be
// used. Until the icon is made, either host will do; from then on, the one Qt chose.
bool SystemNotificationArea::isAvailable() const {
    const IconHosts hosts = iconHostsNow();
    if (icon_ == nullptr) return hosts.trayArea || hosts.statusNotifierHost;
    return reports_ == ClickReports::SingleOnly ? hosts.statusNotifierHost : hosts.trayArea;
}

void SystemNotificationArea::add(const NotifyIconRecord& record) {
    // Made on first use, once a host is there: Qt chooses the protocol for the icon when it is
    // made, and keeps its choice from then on.
    if (icon_ == nullptr) {
        reports_ = iconHostsNow().statusNotifierHost ? ClickReports::SingleOnly
                                                     : ClickReports::SingleAndDouble;
        icon_ = new QSystemTrayIcon(this);
        connect(icon_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    emit iconMouse(iconMouseOf(reason, reports_));
                });
    }
    // The program has one icon; its id only names it.
    icon_->setIcon(record.icon);
    icon_->setToolTip(record.tip);
    icon_->setContextMenu(record.menu);
    icon_->show();
    areaWatch_.start();
}

void SystemNotificationArea::remove(const NotifyIconRecord&) {
    areaWatch_.stop();
    if (icon_ != nullptr) icon_->hide();
}

void SystemNotificationArea::watchTheArea() {
    if (!isAvailable()) emit iconLostItsArea();
}

}  // namespace barvohm
