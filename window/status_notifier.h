// The StatusNotifierItem protocol of the session bus, which Qt uses for the notification icon in
// place of the X11 notification area when a host has registered with the protocol's watcher.
#pragma once

namespace barvohm {

// Asked as Qt asks it: the watcher is on the session bus and reports a registered host.
bool statusNotifierHostRegistered();

}  // namespace barvohm
