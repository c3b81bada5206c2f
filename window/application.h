// The application object, named as the desktop knows the program.
#pragma once

#include <QApplication>

namespace barvohm {

// Where the environment names no session bus, Qt's reach for one (for the screen reader bridge and
// the notification icon) would have libdbus start a bus of its own through dbus-launch, which
// outlives the program and writes under ~/.dbus. To be called before the application object: it
// names an address that every D-Bus connection refuses at once, so that Qt goes without a bus and
// the icon goes to the X11 notification area.
void goWithoutAnUnnamedSessionBus();

class BarvohmApplication : public QApplication {
  public:
    BarvohmApplication(int& argc, char** argv);
};

}  // namespace barvohm
