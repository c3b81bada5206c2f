#include "icon_hosts.h"

namespace barvohm {

// The shell's notification area is part of every Windows desktop; there is no session bus.
IconHosts iconHostsNow() {
    return {.trayArea = true, .statusNotifierHost = false};
}

}  // namespace barvohm
