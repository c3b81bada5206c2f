#include "status_notifier.h"

namespace barvohm {

// Windows has no session bus: the icon always goes to the shell's notification area, which
// reports single and double clicks.
bool statusNotifierHostRegistered() {
    return false;
}

}  // namespace barvohm
