// The window's photo reader: the loadable module, loaded by the first photo's reading.
#pragma once

#include "photo_reading_task.h"

namespace barvohm {

// Reads with the module, or gives kReaderMissing when it cannot be loaded.
PhotoReader photoModuleReader();

}  // namespace barvohm
