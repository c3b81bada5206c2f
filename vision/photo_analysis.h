// The whole reading of one photo with a given colour model, and the bands' features beside it
// for the scripts that learn and measure the model.
#pragma once

#include <span>
#include <vector>

#include "vision/colour_model.h"
#include "vision/photo_reading.h"

namespace barvohm::vision {

// The readings asked for at most.
inline constexpr std::size_t kReadingCount = 3;

struct PhotoAnalysis {
    PhotoResult result;
    std::vector<Features> bandFeatures;  // of the bands found, in the order found
};

PhotoAnalysis analysePhoto(std::span<const unsigned char> encoded, const ColourModel& model);

}  // namespace barvohm::vision
