// A camera the colour model never saw renders colours its own way: its white balance, exposure,
// tone curve and saturation differ from the learning cameras'. The bands of one photo share its
// camera, so the reader tries renderings of them and reads the bands as those that let each band
// fit some colour best show them.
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

// One rendering of a photo's bands: the likelihoods of each band's colours under it
// (colourLikelihoods), and its weight as a logarithm, the photo's evidence for it softened by the
// model's temperature.
struct RenderedLikelihoods {
    std::vector<std::array<double, kCodeColourCount>> likelihoods;
    double logWeight = 0;
};

// The `count` renderings that fit the photo's bands best, the best first; none for no bands. Throws
// std::invalid_argument for a count of 0 or a colour that is not a number.
std::vector<RenderedLikelihoods> likeliestRenderings(const ColourModel& model,
                                                     std::span<const BandColours> bands,
                                                     WeighedFeatures weighed, std::size_t count);

}  // namespace barvohm::vision
