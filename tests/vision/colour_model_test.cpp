// A band's features and the colours' likelihoods: the ratio to the body is the same under any
// light, and a model's temperature softens the odds.
#include "vision/colour_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace barvohm::vision {
namespace {

// L*a*b* of a colour given in linear RGB.
cv::Vec3f labOfLinear(const cv::Vec3d& linear) {
    cv::Vec3f rgb;
    for (int c = 0; c < 3; ++c) {
        const double v = linear[c];
        rgb[c] =
            static_cast<float>(v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
    }
    cv::Mat lab;
    cv::cvtColor(cv::Mat(1, 1, CV_32FC3, cv::Scalar(rgb[0], rgb[1], rgb[2])), lab,
                 cv::COLOR_RGB2Lab);
    return lab.at<cv::Vec3f>(0, 0);
}

TEST(BandFeatures, TheRatioToTheBodyDoesNotDependOnTheLight) {
    const cv::Vec3d band(0.25, 0.05, 0.02);  // a red band
    const cv::Vec3d body(0.6, 0.5, 0.3);     // on a beige body
    const Features white = bandFeatures(labOfLinear(band), labOfLinear(body));
    // A dim, warm lamp: each channel's light scaled alike on band and body.
    const cv::Vec3d lamp(0.7, 0.5, 0.3);
    const Features warm = bandFeatures(labOfLinear(band.mul(lamp)), labOfLinear(body.mul(lamp)));
    for (int f = 6; f < 9; ++f) {
        EXPECT_NEAR(warm[static_cast<std::size_t>(f)], white[static_cast<std::size_t>(f)], 0.01)
            << "feature " << f;
    }
    EXPECT_NEAR(white[6], std::log(0.25 / 0.6), 0.01);
    // What is seen does change with the light.
    EXPECT_GT(std::abs(warm[0] - white[0]), 5);
    for (int f = 3; f < 6; ++f) {
        const auto i = static_cast<std::size_t>(f);
        EXPECT_DOUBLE_EQ(white[i], white[i - 3] - labOfLinear(body)[f - 3]) << "feature " << f;
    }
}

TEST(ColourLikelihoods, ATemperatureTakesTheRootOfTheOdds) {
    ColourModel model;
    for (auto& variance : model.variance) variance.fill(1);
    for (auto& mean : model.mean) mean[0] = 100;  // far from the band: no likelier than the floor
    model.mean[0][0] = 0;
    model.mean[1][0] = 2;  // two units away from the band: e^-2 as likely as the first colour
    const Features features{};
    const auto share = [&](double temperature) {
        model.temperature = temperature;
        const auto l = colourLikelihoods(model, features);
        // Less the share every colour keeps, the ratio of the two colours' likelihoods.
        const double floor = *std::min_element(l.begin(), l.end());
        return (l[1] - floor) / (l[0] - floor);
    };
    EXPECT_NEAR(share(1), std::exp(-2.0), 1e-9);
    EXPECT_NEAR(share(4), std::exp(-0.5), 1e-9);
    EXPECT_THROW(share(0.5), std::invalid_argument);
}

}  // namespace
}  // namespace barvohm::vision
