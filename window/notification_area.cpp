#include "notification_area.h"

#include "status_notifier.h"

namespace barvohm {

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

SystemNotificationArea::SystemNotificationArea(QObject* parent) : NotificationArea(parent) {}

bool SystemNotificationArea::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemNotificationArea::add(const NotifyIconRecord& record) {
    // Made on first use, as it may reach for the desktop's session bus: the start stays quick.
    if (icon_ == nullptr) {
        // Asked when Qt chooses the protocol for the icon: it keeps its choice from then on.
        reports_ = statusNotifierHostRegistered() ? ClickReports::SingleOnly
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
    icon_->show();
}

void SystemNotificationArea::remove(const NotifyIconRecord&) {
    if (icon_ != nullptr) icon_->hide();
}

}  // namespace barvohm
