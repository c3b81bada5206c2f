/*
 * Wraps the loadable module's read function as a PhotoReader; the module is asked for when the
 * returned function runs, not when it is made.
 */
#include "photo_module_reader.h"

#include "vision/photo_module.h"

namespace barvohm {

PhotoReader photoModuleReader() {
    return [](std::span<const unsigned char> encoded) {
        vision::PhotoResult result;
        const vision::PhotoModule& module = vision::photoModule();
        if (module.read == nullptr) {
            result.error = kReaderMissing;
        } else {
            module.read(encoded.data(), encoded.size(), &result);
        }
        return result;
    };
}

}  // namespace barvohm
