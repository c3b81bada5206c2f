// A photo read away from the GUI thread: the window keeps repainting meanwhile, under a busy
// cursor, and takes no user input until the reading is done.
#pragma once

#include <functional>
#include <span>

#include "photo_source.h"
#include "photo_view.h"
#include "vision/photo_reading.h"

namespace barvohm {

// Reads an encoded photo; the window's is the loadable module's, which it loads on first use.
using PhotoReader = std::function<vision::PhotoResult(std::span<const unsigned char>)>;
// The reason a reader gives when the module that reads photos is not installed.
inline constexpr const char* kReaderMissing = "photo reader missing";

struct PhotoRead {
    vision::PhotoResult result;
    ShownPhoto shown;  // decoded only when the reader found readings
};

// Encodes the photo, reads it with the reader and makes it small enough to show, on a thread of
// its own; returns when that is done. An error that the work lets out is thrown here.
PhotoRead readWaiting(const PhotoReader& reader, const Photo& photo);

}  // namespace barvohm
