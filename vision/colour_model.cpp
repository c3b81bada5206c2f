#include "vision/colour_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace barvohm::vision {
namespace {

// The share of a band's likelihood spread evenly over the colours.
constexpr double kFloorShare = 0.02;

}  // namespace

const ColourModel& builtInColourModel() {
    // Written by scripts/photo_model.py; run it to make the file again.
    static const ColourModel model =
#include "vision/colour_model.inc"
        ;
    return model;
}

std::array<double, kCodeColourCount> colourLikelihoods(const ColourModel& model,
                                                       const Features& features) {
    std::array<double, kCodeColourCount> logs{};
    for (std::size_t c = 0; c < logs.size(); ++c) {
        double sum = 0;
        for (std::size_t f = 0; f < features.size(); ++f) {
            const double variance = model.variance[c][f];
            const double d = features[f] - model.mean[c][f];
            sum -= 0.5 * (d * d / variance + std::log(variance));
        }
        logs[c] = sum;
    }
    const double best = *std::max_element(logs.begin(), logs.end());
    std::array<double, kCodeColourCount> likelihoods{};
    double total = 0;
    for (std::size_t c = 0; c < logs.size(); ++c) {
        likelihoods[c] = std::exp(logs[c] - best);
        total += likelihoods[c];
    }
    for (double& l : likelihoods) {
        l = (1 - kFloorShare) * l / total + kFloorShare / kCodeColourCount;
    }
    return likelihoods;
}

}  // namespace barvohm::vision
