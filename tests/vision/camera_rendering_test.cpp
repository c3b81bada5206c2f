// Bands photographed by a camera that balances, exposes or renders colours unlike the learning
// cameras: a model that reads them wrong as seen reads them right once the photo's rendering is
// found, and the learning camera's own photos read as before. On a body painted blue, the bands
// read by their own colours.
#include "vision/camera_rendering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace barvohm::vision {
namespace {

// A beige body and bands of five colours as the learning camera shows them, in linear RGB.
const cv::Vec3d kBody(0.55, 0.45, 0.3);
struct LearntColour {
    std::size_t index;  // in codeColours()
    cv::Vec3d linear;
};
const std::vector<LearntColour> kLearnt = {{1, {0.09, 0.035, 0.02}},  // brown
                                           {2, {0.3, 0.04, 0.035}},   // red
                                           {3, {0.55, 0.16, 0.03}},   // orange
                                           {4, {0.6, 0.5, 0.05}},     // yellow
                                           {10, {0.3, 0.22, 0.1}}};   // gold

// Each learnt colour at its features on the body, with the spreads the learning keeps at least;
// the colours not learnt lie far from any band.
ColourModel learntModel() {
    ColourModel model;
    for (auto& mean : model.mean) mean.fill(1000);
    for (auto& variance : model.variance) variance = {9, 9, 9, 9, 9, 9, 0.01, 0.01, 0.01};
    for (const LearntColour& colour : kLearnt) {
        model.mean[colour.index] =
            bandFeatures(colourOfLinear(colour.linear), colourOfLinear(kBody));
    }
    return model;
}

// How a camera turns light into linear levels: gains (logarithms, against green and of all three
// channels), then a power, then saturation about the luminance.
struct Camera {
    std::string name;
    double redGain = 0;
    double blueGain = 0;
    double exposure = 0;
    double gamma = 1;
    double saturation = 1;
    bool foolsTheModel = true;  // as seen, some band reads as another colour
};

void PrintTo(const Camera& camera, std::ostream* out) {
    *out << camera.name;
}

cv::Vec3f photographed(const cv::Vec3d& linear, const Camera& camera) {
    const cv::Vec3d gains(std::exp(camera.redGain + camera.exposure), std::exp(camera.exposure),
                          std::exp(camera.blueGain + camera.exposure));
    cv::Vec3d level;
    for (int c = 0; c < 3; ++c) level[c] = std::pow(linear[c] * gains[c], camera.gamma);
    const double luminance = 0.2126 * level[0] + 0.7152 * level[1] + 0.0722 * level[2];
    for (int c = 0; c < 3; ++c) level[c] = luminance + camera.saturation * (level[c] - luminance);
    return colourOfLinear(level).lab;
}

std::size_t likeliest(const std::array<double, kCodeColourCount>& likelihoods) {
    return static_cast<std::size_t>(std::max_element(likelihoods.begin(), likelihoods.end()) -
                                    likelihoods.begin());
}

class Cameras : public ::testing::TestWithParam<Camera> {};

TEST_P(Cameras, ShowTheBandsColoursOnceThePhotosRenderingIsFound) {
    const Camera& camera = GetParam();
    const ColourModel model = learntModel();
    std::vector<BandColours> bands;
    for (const LearntColour& colour : kLearnt) {
        bands.push_back({photographed(colour.linear, camera), photographed(kBody, camera)});
    }
    bool misread = false;
    for (const BandColours& band : bands) {
        const auto asSeen =
            colourLikelihoods(model, bandFeatures(colourOfLab(band.band), colourOfLab(band.body)),
                              WeighedFeatures::kAll);
        misread = misread || likeliest(asSeen) != kLearnt[&band - bands.data()].index;
    }
    EXPECT_EQ(misread, camera.foolsTheModel);

    const auto rendered =
        likeliestRenderings(model, bands, WeighedFeatures::kAll, 1).front().likelihoods;
    ASSERT_EQ(rendered.size(), bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(likeliest(rendered[i]), kLearnt[i].index) << "band " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Renderings, Cameras,
    ::testing::Values(Camera{"LearningCamera", 0, 0, 0, 1, 1, false},
                      Camera{"BrownLooksRed", 0.4, 0, 0.5, 0.8, 1},
                      Camera{"DarkAndWashedOut", -0.2, -0.2, -0.5, 1, 0.8},
                      Camera{"Vivid", 0.2, -0.4, 0, 1.25, 1.25},
                      // Balanced on a lamp's reflection, far brighter than the body.
                      Camera{"BalancedOnAHighlight", -0.2, -0.2, -2, 1.25}),
    [](const ::testing::TestParamInfo<Camera>& row) { return row.param.name; });

TEST(LikeliestRenderings, AreRankedByTheirWeight) {
    const Camera vivid{"Vivid", 0.2, -0.4, 0, 1.25, 1.25};
    std::vector<BandColours> bands;
    for (const LearntColour& colour : kLearnt) {
        bands.push_back({photographed(colour.linear, vivid), photographed(kBody, vivid)});
    }
    const auto renderings = likeliestRenderings(learntModel(), bands, WeighedFeatures::kAll, 6);
    ASSERT_EQ(renderings.size(), 6u);
    for (std::size_t i = 1; i < renderings.size(); ++i) {
        EXPECT_LE(renderings[i].logWeight, renderings[i - 1].logWeight) << "rendering " << i;
    }
    EXPECT_LT(renderings.back().logWeight, renderings.front().logWeight);
    for (const RenderedLikelihoods& rendering : renderings) {
        EXPECT_EQ(rendering.likelihoods.size(), bands.size());
    }
}

TEST(LikeliestRenderings, OfNoBandsAreNone) {
    EXPECT_TRUE(likeliestRenderings(learntModel(), {}, WeighedFeatures::kAll, 3).empty());
}

TEST(LikeliestRenderings, RefuseNoneAskedForOrAColourThatIsNotANumber) {
    const cv::Vec3f body = colourOfLinear(kBody).lab;
    const std::vector<BandColours> good = {{colourOfLinear(kLearnt[0].linear).lab, body}};
    EXPECT_THROW(likeliestRenderings(learntModel(), good, WeighedFeatures::kAll, 0),
                 std::invalid_argument);
    const std::vector<BandColours> bands = {{colourOfLinear(kLearnt[0].linear).lab, body},
                                            {{50, std::nanf(""), 0}, body}};
    EXPECT_THROW(likeliestRenderings(learntModel(), bands, WeighedFeatures::kAll, 1),
                 std::invalid_argument);
    EXPECT_THROW(weighedFeatures(bands), std::invalid_argument);
}

// The blue of a metal-film part's body, in linear RGB.
const cv::Vec3d kBlueBody(0.05, 0.2, 0.5);

std::vector<BandColours> learntBandsOn(const std::vector<cv::Vec3d>& bodies) {
    std::vector<BandColours> bands;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        bands.push_back({colourOfLinear(kLearnt[i].linear).lab, colourOfLinear(bodies[i]).lab});
    }
    return bands;
}

struct BodyCase {
    std::string name;
    std::vector<cv::Vec3d> bodies;  // beside each band
    WeighedFeatures weighed;
};

void PrintTo(const BodyCase& c, std::ostream* out) {
    *out << c.name;
}

class Bodies : public ::testing::TestWithParam<BodyCase> {};

TEST_P(Bodies, ArePaintedWhereMostBandsSitOnBlue) {
    EXPECT_EQ(weighedFeatures(learntBandsOn(GetParam().bodies)), GetParam().weighed);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, Bodies,
    ::testing::Values(
        BodyCase{"Beige", {kBody, kBody, kBody, kBody}, WeighedFeatures::kAll},
        BodyCase{"Blue", {kBlueBody, kBlueBody, kBlueBody, kBlueBody}, WeighedFeatures::kBandOnly},
        // A blue reflection beside one band does not paint the body.
        BodyCase{"BeigeWithABlueGlint", {kBody, kBlueBody, kBody, kBody}, WeighedFeatures::kAll},
        BodyCase{"None", {}, WeighedFeatures::kAll}),
    [](const ::testing::TestParamInfo<BodyCase>& row) { return row.param.name; });

TEST(PaintedBody, ReadsTheBandsByTheirOwnColour) {
    const ColourModel model = learntModel();
    const std::vector<BandColours> bands =
        learntBandsOn(std::vector<cv::Vec3d>(kLearnt.size(), kBlueBody));
    const auto likeliestColours = [&](WeighedFeatures weighed) {
        const auto best = likeliestRenderings(model, bands, weighed, 1);
        std::vector<std::size_t> colours;
        for (const auto& likelihoods : best.front().likelihoods)
            colours.push_back(likeliest(likelihoods));
        return colours;
    };
    std::vector<std::size_t> learnt;
    for (const LearntColour& colour : kLearnt) learnt.push_back(colour.index);
    // Against the body, as the learning's beige bodies show them, the bands read wrong.
    EXPECT_NE(likeliestColours(WeighedFeatures::kAll), learnt);
    EXPECT_EQ(likeliestColours(weighedFeatures(bands)), learnt);
}

}  // namespace
}  // namespace barvohm::vision
