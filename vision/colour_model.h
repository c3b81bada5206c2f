// The colours of the bands as the photos show them: for each code colour a normal distribution
// over a band's features, learnt from labelled photos by scripts/photo_model.py.
#pragma once

#include <array>

#include "core/colour_names.h"

namespace barvohm::vision {

// A band's colour in CIE L*a*b*, then its difference from the body's colour.
inline constexpr int kFeatureCount = 6;
using Features = std::array<double, kFeatureCount>;

struct ColourModel {
    std::array<Features, kCodeColourCount> mean{};
    std::array<Features, kCodeColourCount> variance{};  // per feature, above 0
};

// The model made from every labelled photo, built into the reader.
const ColourModel& builtInColourModel();

// The likelihood of each colour of codeColours() for a band's features, summing to 1; every
// colour keeps a small share, so that one unusual band never rules a reading out.
std::array<double, kCodeColourCount> colourLikelihoods(const ColourModel& model,
                                                       const Features& features);

}  // namespace barvohm::vision
