// The module's entry point, the one symbol it exports.
#include <new>

#include "vision/photo_reading.h"

extern "C" __attribute__((visibility("default"))) void barvohm_read_photo(
    const unsigned char* data, std::size_t size, barvohm::vision::PhotoResult* result) {
    if (!result) return;
    if (!data && size > 0) {
        *result = {barvohm::vision::kNotAnImage, {}, {}};
        return;
    }
    try {
        *result = barvohm::vision::readPhoto({data, size});
    } catch (const std::bad_alloc&) {
        *result = {barvohm::vision::kTooLarge, {}, {}};
    }
}
