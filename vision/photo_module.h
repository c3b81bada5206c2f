// Loads the photo reader's module on first use, so that the programs start without OpenCV: the
// module named by the environment variable BARVOHM_VISION_MODULE, else the one installed beside
// the program, else the one in the build tree beside the program's folder.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "vision/photo_reading.h"

namespace barvohm::vision {

using ReadPhotoFunction = void (*)(const unsigned char* data, std::size_t size,
                                   PhotoResult* result);

struct PhotoModule {
    ReadPhotoFunction read = nullptr;  // null when the module could not be loaded
    std::string error;                 // why, when it could not: the paths tried and the reasons
};

// The module, loaded on the first call and kept for the process's life; safe from any thread.
const PhotoModule& photoModule();

}  // namespace barvohm::vision
