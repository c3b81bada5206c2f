#include "vision/photo_reading.h"

#include "vision/photo_analysis.h"

namespace barvohm::vision {

PhotoResult readPhoto(std::span<const unsigned char> encoded) {
    return analysePhoto(encoded, builtInColourModel()).result;
}

}  // namespace barvohm::vision
