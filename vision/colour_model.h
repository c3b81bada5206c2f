// The colours of the bands as the photos show them: for each code colour a normal distribution
// over a band's features, learnt from labelled photos by scripts/photo_model.py.
#pragma once

#include <array>
#include <opencv2/core.hpp>

#include "core/colour_names.h"

namespace barvohm::vision {

// A band's colour in CIE L*a*b*, then its difference from the body's colour, then the logarithm of
// its ratio to the body's in linear RGB (red, green, blue): under one light the ratio does not
// depend on the light's colour or strength, where the body's colour does not change.
inline constexpr int kFeatureCount = 9;
using Features = std::array<double, kFeatureCount>;

// The darkest linear level a ratio is taken of: below it lies the sensor's noise.
inline constexpr double kDarkestLevel = 1e-3;

// A colour as CIE L*a*b* (D65) and as linear RGB, whose channels are clipped to
// [kDarkestLevel, 1].
struct Colour {
    cv::Vec3f lab;
    cv::Vec3d linear;
};

Colour colourOfLab(const cv::Vec3f& lab);
Colour colourOfLinear(const cv::Vec3d& linear);

// The features of a band of colour `band` on a body of colour `body`.
Features bandFeatures(const Colour& band, const Colour& body);

struct ColourModel {
    std::array<Features, kCodeColourCount> mean{};
    std::array<Features, kCodeColourCount> variance{};  // per feature, above 0
    // The log-likelihoods are divided by this, 1 or more: a camera the model has not seen shows
    // colours farther from the learnt ones than the learning photos' own spread.
    double temperature = 1;
    // The share of a band's likelihood spread evenly over the colours, from 0 to below 1: a band
    // may be misread whatever its colour, a smear or a reflection, and the decoder's priors then
    // tell.
    double floorShare = 0.02;
};

// The model made from every labelled photo, built into the reader.
const ColourModel& builtInColourModel();

// The features a band is weighed by: all of them, or only the band's own colour (the first
// kBandOnlyFeatureCount) on a body painted a colour of its own, against which the learnt
// differences from the body do not hold.
enum class WeighedFeatures { kAll, kBandOnly };
inline constexpr int kBandOnlyFeatureCount = 3;

// The logarithm of each colour's probability density at a band's weighed features.
std::array<double, kCodeColourCount> colourLogDensities(const ColourModel& model,
                                                        const Features& features,
                                                        WeighedFeatures weighed);

// The likelihood of each colour of codeColours() for a band's features, summing to 1; every
// colour keeps the model's floor share, so that one unusual band never rules a reading out.
// Throws std::invalid_argument for a temperature below 1 or a floor share outside [0, 1).
std::array<double, kCodeColourCount> colourLikelihoods(const ColourModel& model,
                                                       const Features& features,
                                                       WeighedFeatures weighed);

}  // namespace barvohm::vision
