// Where the bands are found along a drawn body spoilt as photos spoil it: a lamp's glare along the
// body hides each band in its middle and leaves it at the sides; a shadow across the body between
// two bands joins them unless the finder parts them where the difference falls; a worn band barely
// rises above the body; a small camera's noise rises as high as a faint band; a lamp's glints are
// bright spots on the axis, narrower than a band, and the pieces of its streak as wide as one.
#include "vision/band_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "rendered_resistor.h"
#include "vision/colour_balance.h"

namespace barvohm::vision {
namespace {

// Where the drawing's body lies, horizontal, centred.
struct Body {
    cv::Point2d centre;
    double length;  // from the first band's end, as rendered_resistor places its bands
    double thickness;
};

struct SpoiltCase {
    std::string name;
    void (*spoil)(cv::Mat& bgr, const Body& body);
    std::vector<std::string> colours = {"yellow", "violet", "red", "gold"};
};

void PrintTo(const SpoiltCase& c, std::ostream* out) {
    *out << c.name;
}

class FoundBands : public ::testing::TestWithParam<SpoiltCase> {};

TEST_P(FoundBands, AreWhereTheyWereDrawn) {
    const testing::ResistorDrawing drawing{GetParam().colours};
    const testing::RenderedPhoto photo = testing::renderResistor(drawing);
    cv::Mat bgr = cv::imdecode(photo.encoded, cv::IMREAD_COLOR);
    const double length = drawing.bodyShare * drawing.width;
    const Body drawn{{drawing.width / 2.0, drawing.height / 2.0}, length, photo.bodyThickness};
    GetParam().spoil(bgr, drawn);
    const cv::RotatedRect body(
        cv::Point2f(drawn.centre),
        cv::Size2f(static_cast<float>(photo.bodyLength), static_cast<float>(photo.bodyThickness)),
        0);

    const std::vector<FoundBand> bands = findBands(bgr, whiteLevels(bgr), body);

    ASSERT_EQ(bands.size(), photo.bandCentres.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_NEAR(bands[i].centre.x, photo.bandCentres[i].first, 0.05 * length) << "band " << i;
    }
}

// Across the body from `from` to `to` of its length from its middle: painted over, from `top` to
// `bottom` of its thickness from its middle, or darkened by `factor` across all of it.
cv::Rect across(const Body& body, double from, double to, double top, double bottom) {
    return cv::Rect(
        cv::Point2d(body.centre.x + from * body.length, body.centre.y + top * body.thickness),
        cv::Point2d(body.centre.x + to * body.length, body.centre.y + bottom * body.thickness));
}

void glare(cv::Mat& bgr, const Body& body) {
    bgr(across(body, -0.5, 0.5, -0.3, 0.2)) = cv::Scalar(245, 248, 250);
}

// Pieces of a lamp's streak on a shiny body, each as wide as a band, in the gap before the
// tolerance band.
void glarePieces(cv::Mat& bgr, const Body& body) {
    for (double from : {0.0, 0.12}) {
        bgr(across(body, from, from + 0.065, -0.25, 0.15)) = cv::Scalar(245, 248, 250);
    }
}

void glints(cv::Mat& bgr, const Body& body) {
    for (double along : {0.06, 0.17}) {
        const cv::Point spot(static_cast<int>(body.centre.x + along * body.length),
                             static_cast<int>(body.centre.y));
        const cv::Size radii(static_cast<int>(0.015 * body.length),
                             static_cast<int>(0.15 * body.thickness));
        cv::ellipse(bgr, spot, radii, 0, 0, 360, cv::Scalar(250, 252, 252), cv::FILLED,
                    cv::LINE_AA);
    }
}

void darken(cv::Mat& bgr, const Body& body, double from, double to, double factor) {
    const cv::Mat part = bgr(across(body, from, to, -0.5, 0.5));
    part.convertTo(part, -1, factor);
}

// The tolerance band, the last, worn: its paint thins from its middle to nothing at edges wider
// apart than the drawn band's. Its difference from the body is a low hump, which reaches the
// threshold that the strong bands set over a few columns only.
void wornLastBand(cv::Mat& bgr, const Body& body) {
    const cv::Scalar bodyColour = cv::mean(bgr(across(body, 0.08, 0.14, -0.1, 0.1)));
    const cv::Scalar paint = cv::mean(bgr(across(body, 0.25, 0.27, -0.1, 0.1)));
    const cv::Rect worn = across(body, 0.2, 0.32, -0.5, 0.5);
    const double middle = worn.x + worn.width / 2.0;
    for (int x = worn.x; x < worn.x + worn.width; ++x) {
        const double kept = 0.85 * (1 - std::abs(x - middle) / (worn.width / 2.0));
        bgr(cv::Rect(x, worn.y, 1, worn.height)) = kept * paint + (1 - kept) * bodyColour;
    }
}

// A small camera's noise over the whole picture, of this spread in each channel: it must neither
// make bands of the body nor join the drawn ones.
template <int Spread>
void noisy(cv::Mat& bgr, const Body&) {
    cv::Mat noise(bgr.size(), CV_16SC3);
    cv::RNG random(60063);
    random.fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(Spread));
    cv::Mat withNoise;
    bgr.convertTo(withNoise, CV_16SC3);
    withNoise += noise;
    withNoise.convertTo(bgr, CV_8UC3);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, FoundBands,
    ::testing::Values(
        SpoiltCase{"Unspoilt", [](cv::Mat&, const Body&) {}},
        SpoiltCase{"GlareOverHalfTheBody", glare}, SpoiltCase{"GlintsOnTheAxis", glints},
        SpoiltCase{"PiecesOfGlare", glarePieces},
        SpoiltCase{"ShadowBetweenTheFirstBands",
                   [](cv::Mat& bgr, const Body& body) { darken(bgr, body, -0.25, -0.19, 0.8); }},
        SpoiltCase{"WornLastBand", wornLastBand},
        // A 1 % part, whose tolerance band stands out as its digits do: a faint gold
        // band would be lost in this much noise.
        SpoiltCase{"NoisyCamera", noisy<10>, {"brown", "black", "red", "brown"}},
        SpoiltCase{"VeryNoisyCamera", noisy<30>, {"brown", "black", "red", "brown"}}),
    [](const ::testing::TestParamInfo<SpoiltCase>& row) { return row.param.name; });

}  // namespace
}  // namespace barvohm::vision
