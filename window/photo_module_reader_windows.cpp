// The photo reader's module is built for Linux only: on Windows every photo gets the message
// that the reader is not installed.
#include "photo_module_reader.h"

namespace barvohm {

PhotoReader photoModuleReader() {
    return [](std::span<const unsigned char>) {
        vision::PhotoResult result;
        result.error = kReaderMissing;
        return result;
    };
}

}  // namespace barvohm
