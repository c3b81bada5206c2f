// The whole reading of one photo with a given colour model, and the bands found beside it
// for the scripts that learn and measure the model.
#pragma once

#include <span>
#include <vector>

#include "vision/band_finder.h"
#include "vision/colour_model.h"
#include "vision/photo_reading.h"

namespace barvohm::vision {

// The readings asked for at most.
inline constexpr std::size_t kReadingCount = 3;

struct PhotoAnalysis {
    PhotoResult result;
    std::vector<FoundBand> bands;  // found on the body, in the order found
    WeighedFeatures weighed = WeighedFeatures::kAll;
};

PhotoAnalysis analysePhoto(std::span<const unsigned char> encoded, const ColourModel& model);

}  // namespace barvohm::vision
