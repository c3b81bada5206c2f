#include "vision/colour_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <opencv2/imgproc.hpp>
#include <stdexcept>

namespace barvohm::vision {
namespace {

// The share of a band's likelihood spread evenly over the colours.
constexpr double kFloorShare = 0.02;
// The darkest linear level a ratio is taken of: below it lies the sensor's noise.
constexpr double kDarkestLevel = 1e-3;

// Linear RGB of an L*a*b* colour.
cv::Vec3d linearRgb(const cv::Vec3f& lab) {
    const cv::Mat one(1, 1, CV_32FC3, cv::Scalar(lab[0], lab[1], lab[2]));
    cv::Mat rgb;
    cv::cvtColor(one, rgb, cv::COLOR_Lab2RGB);
    cv::Vec3d linear;
    for (int c = 0; c < 3; ++c) {
        const double v = std::clamp(static_cast<double>(rgb.at<cv::Vec3f>(0, 0)[c]), 0.0, 1.0);
        linear[c] =
            std::max(kDarkestLevel, v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return linear;
}

}  // namespace

Features bandFeatures(const cv::Vec3f& band, const cv::Vec3f& body) {
    const cv::Vec3d bandLinear = linearRgb(band);
    const cv::Vec3d bodyLinear = linearRgb(body);
    return {band[0],
            band[1],
            band[2],
            band[0] - body[0],
            band[1] - body[1],
            band[2] - body[2],
            std::log(bandLinear[0] / bodyLinear[0]),
            std::log(bandLinear[1] / bodyLinear[1]),
            std::log(bandLinear[2] / bodyLinear[2])};
}

const ColourModel& builtInColourModel() {
    // Written by scripts/photo_model.py; run it to make the file again.
    static const ColourModel model =
#include "vision/colour_model.inc"
        ;
    return model;
}

std::array<double, kCodeColourCount> colourLikelihoods(const ColourModel& model,
                                                       const Features& features) {
    if (!(model.temperature >= 1))
        throw std::invalid_argument("a colour model's temperature below 1");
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
        likelihoods[c] = std::exp((logs[c] - best) / model.temperature);
        total += likelihoods[c];
    }
    for (double& l : likelihoods) {
        l = (1 - kFloorShare) * l / total + kFloorShare / kCodeColourCount;
    }
    return likelihoods;
}

}  // namespace barvohm::vision
