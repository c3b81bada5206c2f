// The desktop services that can show the program's notification icon, asked afresh on each call:
// a desktop may start or end them while the program runs.
#pragma once

namespace barvohm {

struct IconHosts {
    // The X11 notification area, or the Windows shell's.
    bool trayArea = false;
    // A StatusNotifierItem host registered with the watcher on the session bus, which Qt then
    // uses for the icon in place of the X11 area.
    bool statusNotifierHost = false;
};

IconHosts iconHostsNow();

}  // namespace barvohm
