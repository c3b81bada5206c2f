// A camera the colour model never saw renders colours its own way: its white balance, exposure,
// tone curve and saturation differ from the learning cameras'. The bands of one photo share its
// camera, so the reader tries renderings of them and reads the bands as the one that lets each
// band fit some colour best shows them.
#pragma once

#include <array>
#include <opencv2/core.hpp>
#include <span>
#include <vector>

#include "core/colour_names.h"
#include "vision/colour_model.h"

namespace barvohm::vision {

// A band's colour and the body's colour beside it, in L*a*b*.
struct BandColours {
    cv::Vec3f band;
    cv::Vec3f body;
};

// The features a photo's bands are weighed by: the band's own colour only where the body, as
// seen, is painted a colour of its own, as the blue of metal-film parts. Throws
// std::invalid_argument for a colour that is not a number.
WeighedFeatures weighedFeatures(std::span<const BandColours> bands);

// The likelihoods of each band's colours (colourLikelihoods) under the rendering that fits the
// photo's bands best. Throws std::invalid_argument for a colour that is not a number.
std::vector<std::array<double, kCodeColourCount>> renderedLikelihoods(
    const ColourModel& model, std::span<const BandColours> bands, WeighedFeatures weighed);

}  // namespace barvohm::vision
