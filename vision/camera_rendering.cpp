#include "vision/camera_rendering.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace barvohm::vision {
namespace {

// The renderings tried, each as likely: gains of the red and blue channels against green and of
// all three (logarithms), a power on the linear levels, and saturation about each colour's
// luminance. Neighbours shift a colour by about as much as the learnt colours spread. Balance
// strays as far as cameras' automatic balance does; exposure much farther, as the picture's white
// is often a lamp's reflection, far brighter than the body.
constexpr std::array kBalanceSteps = {-0.4, -0.2, 0.0, 0.2, 0.4};
constexpr std::array kExposureSteps = {-2.0, -1.75, -1.5, -1.25, -1.0, -0.75, -0.5, -0.25, 0.0,
                                       0.25, 0.5,   0.75, 1.0,   1.25, 1.5,   1.75, 2.0};
constexpr std::array kGammaSteps = {0.8, 1.0, 1.25};
constexpr std::array kSaturationSteps = {0.8, 1.0, 1.25};

// A body bluer than this b* is painted: the bluest beige, tan or pale body in the labelled photos
// is at -1, the least blue metal-film body at -13.
constexpr float kPaintedBelowB = -8;

struct Rendering {
    cv::Vec3d gains;
    double gamma;
    double saturation;
};

std::vector<Rendering> renderings() {
    std::vector<Rendering> all;
    for (double red : kBalanceSteps) {
        for (double blue : kBalanceSteps) {
            for (double exposure : kExposureSteps) {
                for (double gamma : kGammaSteps) {
                    for (double saturation : kSaturationSteps) {
                        all.push_back({{std::exp(red + exposure), std::exp(exposure),
                                        std::exp(blue + exposure)},
                                       gamma,
                                       saturation});
                    }
                }
            }
        }
    }
    return all;
}

Colour rendered(const cv::Vec3d& linear, const Rendering& rendering) {
    cv::Vec3d level;
    for (int c = 0; c < 3; ++c) {
        // The sensor clips before the camera's tone curve.
        level[c] = std::pow(std::clamp(linear[c] * rendering.gains[c], kDarkestLevel, 1.0),
                            rendering.gamma);
    }
    const double luminance = 0.2126 * level[0] + 0.7152 * level[1] + 0.0722 * level[2];
    for (int c = 0; c < 3; ++c) {
        level[c] = luminance + rendering.saturation * (level[c] - luminance);
    }
    return colourOfLinear(level);
}

double logSumExp(const std::array<double, kCodeColourCount>& logs) {
    const double best = *std::max_element(logs.begin(), logs.end());
    return best +
           std::log(std::accumulate(logs.begin(), logs.end(), 0.0, [&](double sum, double l) {
               return sum + std::exp(l - best);
           }));
}

void requireNumbers(std::span<const BandColours> bands) {
    const auto finite = [](const cv::Vec3f& lab) {
        return std::isfinite(lab[0]) && std::isfinite(lab[1]) && std::isfinite(lab[2]);
    };
    for (const BandColours& band : bands) {
        if (!finite(band.band) || !finite(band.body))
            throw std::invalid_argument("a band's colour that is not a number");
    }
}

}  // namespace

WeighedFeatures weighedFeatures(std::span<const BandColours> bands) {
    requireNumbers(bands);
    if (bands.empty()) return WeighedFeatures::kAll;
    // The body's colour beside most bands: a band's neighbourhood may catch a glint.
    std::vector<float> blueness;
    for (const BandColours& band : bands) blueness.push_back(band.body[2]);
    const auto middle = blueness.begin() + static_cast<std::ptrdiff_t>(blueness.size() / 2);
    std::nth_element(blueness.begin(), middle, blueness.end());
    return *middle < kPaintedBelowB ? WeighedFeatures::kBandOnly : WeighedFeatures::kAll;
}

std::vector<RenderedLikelihoods> likeliestRenderings(const ColourModel& model,
                                                     std::span<const BandColours> bands,
                                                     WeighedFeatures weighed, std::size_t count) {
    requireNumbers(bands);
    if (count == 0) throw std::invalid_argument("no renderings asked for");
    if (bands.empty()) return {};
    static const std::vector<Rendering> tried = renderings();
    std::vector<cv::Vec3d> bandLinear;
    std::vector<cv::Vec3d> bodyLinear;
    for (const BandColours& band : bands) {
        bandLinear.push_back(colourOfLab(band.band).linear);
        bodyLinear.push_back(colourOfLab(band.body).linear);
    }
    const auto features = [&](std::size_t band, const Rendering& rendering) {
        return bandFeatures(rendered(bandLinear[band], rendering),
                            rendered(bodyLinear[band], rendering));
    };
    // The photo's evidence for a rendering: each band's density summed over the colours, alike.
    struct Evidence {
        double logDensity;
        const Rendering* rendering;
    };
    std::vector<Evidence> evidence;
    for (const Rendering& rendering : tried) {
        double sum = 0;
        for (std::size_t band = 0; band < bands.size(); ++band) {
            sum += logSumExp(colourLogDensities(model, features(band, rendering), weighed));
        }
        evidence.push_back({sum, &rendering});
    }
    const auto kept = evidence.begin() + static_cast<std::ptrdiff_t>(std::min(count, tried.size()));
    std::partial_sort(
        evidence.begin(), kept, evidence.end(),
        [](const Evidence& a, const Evidence& b) { return a.logDensity > b.logDensity; });
    std::vector<RenderedLikelihoods> likeliest;
    for (auto e = evidence.begin(); e != kept; ++e) {
        RenderedLikelihoods rendering{{}, e->logDensity / model.temperature};
        for (std::size_t band = 0; band < bands.size(); ++band) {
            rendering.likelihoods.push_back(
                colourLikelihoods(model, features(band, *e->rendering), weighed));
        }
        likeliest.push_back(std::move(rendering));
    }
    return likeliest;
}

}  // namespace barvohm::vision
