// Colours both ways, a band's features and the colours' likelihoods: the conversions agree with
// the definitions of sRGB and L*a*b*, the ratio to the body is the same under any light, a model's
// temperature softens the odds and its floor share is spread evenly, and a painted body leaves the
// band's own colour alone to weigh.
#include "vision/colour_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace barvohm::vision {
namespace {

struct KnownColour {
    cv::Vec3d linear;
    cv::Vec3f lab;  // by the definitions of sRGB and CIE L*a*b* under D65
};

void PrintTo(const KnownColour& colour, std::ostream* out) {
    *out << "linear " << colour.linear;
}

class Conversions : public ::testing::TestWithParam<KnownColour> {};

TEST_P(Conversions, AgreeWithTheDefinitionsBothWays) {
    const auto [linear, lab] = GetParam();
    const Colour colour = colourOfLinear(linear);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(colour.lab[c], lab[c], 0.05) << "L*a*b* channel " << c;
        EXPECT_DOUBLE_EQ(colour.linear[c], linear[c]) << "linear channel " << c;
    }
    const Colour back = colourOfLab(colour.lab);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(back.linear[c], linear[c], 1e-5) << "channel " << c;
}

INSTANTIATE_TEST_SUITE_P(
    Colours, Conversions,
    ::testing::Values(KnownColour{{1, 1, 1}, {100, 0, 0}},
                      KnownColour{{0.6, 0.5, 0.3}, {76.487F, -0.369F, 21.641F}},
                      KnownColour{{0.25, 0.05, 0.02}, {36.055F, 29.623F, 29.479F}},
                      KnownColour{{0.02, 0.3, 0.6}, {58.236F, -11.238F, -36.549F}},
                      // Dark grey, where L* is a line.
                      KnownColour{{0.005, 0.005, 0.005}, {4.516F, 0, 0}}));

TEST(Conversions, KeepLinearLevelsWhereARatioCanBeTaken) {
    const Colour bright = colourOfLinear({1.5, -0.2, 0});
    EXPECT_EQ(bright.linear, cv::Vec3d(1, kDarkestLevel, kDarkestLevel));
    EXPECT_EQ(colourOfLab({0, 0, 0}).linear, cv::Vec3d::all(kDarkestLevel));
}

TEST(BandFeatures, TheRatioToTheBodyDoesNotDependOnTheLight) {
    const cv::Vec3d band(0.25, 0.05, 0.02);  // a red band
    const cv::Vec3d body(0.6, 0.5, 0.3);     // on a beige body
    const Features white = bandFeatures(colourOfLinear(band), colourOfLinear(body));
    // A dim, warm lamp: each channel's light scaled alike on band and body.
    const cv::Vec3d lamp(0.7, 0.5, 0.3);
    const Features warm =
        bandFeatures(colourOfLinear(band.mul(lamp)), colourOfLinear(body.mul(lamp)));
    for (int f = 6; f < 9; ++f) {
        EXPECT_NEAR(warm[static_cast<std::size_t>(f)], white[static_cast<std::size_t>(f)], 0.01)
            << "feature " << f;
    }
    EXPECT_NEAR(white[6], std::log(0.25 / 0.6), 0.01);
    // What is seen does change with the light.
    EXPECT_GT(std::abs(warm[0] - white[0]), 5);
    for (int f = 3; f < 6; ++f) {
        const auto i = static_cast<std::size_t>(f);
        EXPECT_NEAR(white[i], white[i - 3] - colourOfLinear(body).lab[f - 3], 1e-4)
            << "feature " << f;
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
        const auto l = colourLikelihoods(model, features, WeighedFeatures::kAll);
        // Less the share every colour keeps, the ratio of the two colours' likelihoods.
        const double floor = *std::min_element(l.begin(), l.end());
        return (l[1] - floor) / (l[0] - floor);
    };
    EXPECT_NEAR(share(1), std::exp(-2.0), 1e-9);
    EXPECT_NEAR(share(4), std::exp(-0.5), 1e-9);
    EXPECT_THROW(share(0.5), std::invalid_argument);
}

class FloorShares : public ::testing::TestWithParam<double> {};

TEST_P(FloorShares, AreSpreadEvenlyOverTheColours) {
    ColourModel model;
    for (auto& variance : model.variance) variance.fill(1);
    for (auto& mean : model.mean) mean[0] = 100;  // far from the band: only its share of the floor
    model.mean[3][0] = 0;
    model.floorShare = GetParam();
    const auto l = colourLikelihoods(model, Features{}, WeighedFeatures::kAll);
    const double each = GetParam() / kCodeColourCount;
    for (std::size_t c = 0; c < l.size(); ++c) {
        EXPECT_NEAR(l[c], c == 3 ? 1 - GetParam() + each : each, 1e-12) << "colour " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, FloorShares, ::testing::Values(0.0, 0.2, 0.5));

TEST(ColourLikelihoods, RefuseAFloorShareOutsideZeroToOne) {
    ColourModel model;
    for (auto& variance : model.variance) variance.fill(1);
    for (double share : {-0.1, 1.0, std::nan("")}) {
        model.floorShare = share;
        EXPECT_THROW(colourLikelihoods(model, Features{}, WeighedFeatures::kAll),
                     std::invalid_argument)
            << share;
    }
}

TEST(ColourLogDensities, OnAPaintedBodyWeighTheBandsOwnColourOnly) {
    ColourModel model;
    for (auto& variance : model.variance) variance.fill(1);
    // Two colours alike in the band's own colour, unlike against the body.
    model.mean[0] = {50, 10, 10, 0, 0, 0, 0, 0, 0};
    model.mean[1] = {50, 10, 10, 20, 20, 20, 1, 1, 1};
    const Features band = {50, 10, 10, 20, 20, 20, 1, 1, 1};
    const auto all = colourLogDensities(model, band, WeighedFeatures::kAll);
    EXPECT_GT(all[1], all[0] + 100);
    const auto own = colourLogDensities(model, band, WeighedFeatures::kBandOnly);
    EXPECT_DOUBLE_EQ(own[0], own[1]);
}

}  // namespace
}  // namespace barvohm::vision
