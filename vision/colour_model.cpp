/*
 * Turns a band's colour into a likelihood for each code colour. A colour comes in as L*a*b* or as
 * linear RGB and is carried in both forms, which bandFeatures needs to set the band against the
 * body. Those features are then scored under each colour's normal distribution, taken as
 * independent of one another, and the scores are softened by the model's temperature and floor.
 */
#include "vision/colour_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace barvohm::vision {
namespace {

// sRGB's primaries and D65 white, as CIE XYZ.
constexpr double kToXyz[3][3] = {
    {0.412453, 0.357580, 0.180423}, {0.212671, 0.715160, 0.072169}, {0.019334, 0.119193, 0.950227}};
constexpr double kFromXyz[3][3] = {{3.240479, -1.537150, -0.498535},
                                   {-0.969256, 1.875991, 0.041556},
                                   {0.055648, -0.204043, 1.057311}};
constexpr double kWhite[3] = {0.950456, 1.0, 1.088754};
// Where L*a*b*'s cube root gives way to a line, as t and as f(t).
constexpr double kLinearBelow = 216.0 / 24389.0;
// With kOffset, the line meets the cube root where they change over: at t = 216/24389 it gives
// 8/116 + 16/116 = 6/29, which is also the cube root.
constexpr double kSlope = 24389.0 / 27.0 / 116.0;
constexpr double kOffset = 16.0 / 116.0;

double labF(double t) {
    return t > kLinearBelow ? std::cbrt(t) : kSlope * t + kOffset;
}
double labFInverse(double f) {
    return f * f * f > kLinearBelow ? f * f * f : (f - kOffset) / kSlope;
}

// The lower bound keeps the ratios in bandFeatures from dividing by zero or taking its logarithm.
cv::Vec3d clipped(const cv::Vec3d& linear) {
    cv::Vec3d c;
    for (int i = 0; i < 3; ++i) c[i] = std::clamp(linear[i], kDarkestLevel, 1.0);
    return c;
}

}  // namespace

Colour colourOfLab(const cv::Vec3f& lab) {
    const double fy = (lab[0] + 16.0) / 116.0;
    const double f[3] = {fy + lab[1] / 500.0, fy, fy - lab[2] / 200.0};
    double xyz[3];
    for (int i = 0; i < 3; ++i) xyz[i] = kWhite[i] * labFInverse(f[i]);
    cv::Vec3d linear;
    for (int i = 0; i < 3; ++i) {
        linear[i] = kFromXyz[i][0] * xyz[0] + kFromXyz[i][1] * xyz[1] + kFromXyz[i][2] * xyz[2];
    }
    return {lab, clipped(linear)};
}

Colour colourOfLinear(const cv::Vec3d& linear) {
    // Clipped before the conversion, so that both forms describe the same colour; colourOfLab
    // instead keeps the L*a*b* it was given.
    const cv::Vec3d rgb = clipped(linear);
    double f[3];
    for (int i = 0; i < 3; ++i) {
        f[i] = labF((kToXyz[i][0] * rgb[0] + kToXyz[i][1] * rgb[1] + kToXyz[i][2] * rgb[2]) /
                    kWhite[i]);
    }
    const cv::Vec3f lab(static_cast<float>(116 * f[1] - 16),
                        static_cast<float>(500 * (f[0] - f[1])),
                        static_cast<float>(200 * (f[1] - f[2])));
    return {lab, rgb};
}

// The order must match that of the model's means and variances, with the band's own L*a*b* first,
// as kBandOnly reads just the leading entries.
Features bandFeatures(const Colour& band, const Colour& body) {
    return {band.lab[0],
            band.lab[1],
            band.lab[2],
            band.lab[0] - body.lab[0],
            band.lab[1] - body.lab[1],
            band.lab[2] - body.lab[2],
            std::log(band.linear[0] / body.linear[0]),
            std::log(band.linear[1] / body.linear[1]),
            std::log(band.linear[2] / body.linear[2])};
}

const ColourModel& builtInColourModel() {
    // Written by scripts/photo_model.py; run it to make the file again.
    static const ColourModel model =
#include "vision/colour_model.inc"
        ;
    return model;
}

std::array<double, kCodeColourCount> colourLogDensities(const ColourModel& model,
                                                        const Features& features,
                                                        WeighedFeatures weighed) {
    const std::size_t count =
        weighed == WeighedFeatures::kAll ? features.size() : kBandOnlyFeatureCount;
    std::array<double, kCodeColourCount> logs{};
    for (std::size_t c = 0; c < logs.size(); ++c) {
        double sum = 0;
        for (std::size_t f = 0; f < count; ++f) {
            const double variance = model.variance[c][f];
            const double d = features[f] - model.mean[c][f];
            // The logarithm of the variance charges a wide distribution for its width. The
            // density's constant term is left out, being equal for every colour. A distance of 2
            // with a variance of 4 takes off 0.5 * (1 + 1.386), about 1.19.
            sum -= 0.5 * (d * d / variance + std::log(variance));
        }
        logs[c] = sum;
    }
    return logs;
}

std::array<double, kCodeColourCount> colourLikelihoods(const ColourModel& model,
                                                       const Features& features,
                                                       WeighedFeatures weighed) {
    // Written as a negation so that a NaN is refused too.
    if (!(model.temperature >= 1))
        throw std::invalid_argument("a colour model's temperature below 1");
    if (!(model.floorShare >= 0 && model.floorShare < 1))
        throw std::invalid_argument("a colour model's floor share outside [0, 1)");
    const std::array<double, kCodeColourCount> logs = colourLogDensities(model, features, weighed);
    const double best = *std::max_element(logs.begin(), logs.end());
    std::array<double, kCodeColourCount> likelihoods{};
    double total = 0;
    for (std::size_t c = 0; c < logs.size(); ++c) {
        // Measured from the best, whose term is exp(0) = 1, so the total cannot underflow to zero
        // however unlikely all the colours are. At temperature 2, a colour 4 behind the best gets
        // exp(-2), about 0.135.
        likelihoods[c] = std::exp((logs[c] - best) / model.temperature);
        total += likelihoods[c];
    }
    for (double& l : likelihoods) {
        l = (1 - model.floorShare) * l / total + model.floorShare / kCodeColourCount;
    }
    return likelihoods;
}

}  // namespace barvohm::vision
