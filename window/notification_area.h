// The desktop's notification area, reduced to what the window asks of it: add or remove the
// program's icon, and report the mouse on that icon.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>

class QMenu;

namespace barvohm {

// What the notification area shows for the program; built once with the window.
struct NotifyIconRecord {
    int id;
    QString tip;
    QIcon icon;
    // Given to the area, so that a host that draws the icon's menu itself (over D-Bus) shows it.
    QMenu* menu;
};

// The mouse on the icon, as the window's handler tells the cases apart.
enum class IconMouse { LeftDoubleClick, RightDoubleClick, RightButtonDown, Other };

// How the desktop's notification area reports clicks on the icon: the X11 area reports single and
// double clicks, a StatusNotifierItem host (Plasma's, GNOME's AppIndicator extension) an
// activation that Qt reports as a single click, and never a double click.
enum class ClickReports { SingleAndDouble, SingleOnly };

// What Qt reports of the mouse on a system tray icon: a right press as a context request, and a
// double-click of the left button only. Where the area reports single clicks only, the single
// click stands for the double click that never comes; elsewhere it is no double click.
IconMouse iconMouseOf(QSystemTrayIcon::ActivationReason reason, ClickReports reports);

class NotificationArea : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // False on desktops without a notification area: an icon there would never show. Asked afresh
    // each time, as a desktop may start or end its area while the program runs.
    virtual bool isAvailable() const = 0;
    // Adding an icon that is present, or removing one that is not, has no effect.
    virtual void add(const NotifyIconRecord& record) = 0;
    virtual void remove(const NotifyIconRecord& record) = 0;

  signals:
    void iconMouse(IconMouse mouse);
    // The area that shows the icon has gone while the icon is up: nothing shows it any more.
    void iconLostItsArea();
};

// The notification area of the running desktop, through Qt's system tray icon.
class SystemNotificationArea : public NotificationArea {
    Q_OBJECT

  public:
    explicit SystemNotificationArea(QObject* parent = nullptr);

    bool isAvailable() const override;
    void add(const NotifyIconRecord& record) override;
    void remove(const NotifyIconRecord& record) override;

  private:
    void watchTheArea();

    QSystemTrayIcon* icon_ = nullptr;
    ClickReports reports_ = ClickReports::SingleAndDouble;
    // While the icon is up, whether its area is still there.
    QTimer areaWatch_;
};

}  // namespace barvohm
