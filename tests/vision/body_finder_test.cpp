// Where the body is found in drawn resistors: small on a background, or filling a close-up.
#include "vision/body_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <ostream>
#include <string>

#include "rendered_resistor.h"
#include "vision/colour_balance.h"

namespace barvohm::vision {
namespace {

struct BodyCase {
    std::string name;
    testing::ResistorDrawing drawing;
    // What the photo adds to the drawing, horizontal, given the body's length.
    void (*spoil)(cv::Mat& bgr, double length) = [](cv::Mat&, double) {};
};

// A highlight as light as the background across most of the body, near one cap.
void glareNearACap(cv::Mat& bgr, double length) {
    const cv::Point centre(static_cast<int>(bgr.cols / 2.0 + 0.3 * length),
                           static_cast<int>(bgr.rows / 2.0 - 0.02 * length));
    cv::ellipse(bgr, centre,
                cv::Size(static_cast<int>(0.04 * length), static_cast<int>(0.1 * length)), 0, 0,
                360, bgr.at<cv::Vec3b>(0, 0), cv::FILLED);
}

void PrintTo(const BodyCase& c, std::ostream* out) {
    *out << c.name;
}

class FoundBody : public ::testing::TestWithParam<BodyCase> {};

TEST_P(FoundBody, CoversTheDrawnBody) {
    const testing::ResistorDrawing& drawing = GetParam().drawing;
    const testing::RenderedPhoto photo = testing::renderResistor(drawing);
    cv::Mat bgr = cv::imdecode(photo.encoded, cv::IMREAD_COLOR);
    GetParam().spoil(bgr, drawing.bodyShare * drawing.width);
    const std::vector<cv::RotatedRect> bodies = findBodies(balancedLab(bgr, whiteLevels(bgr)));
    ASSERT_FALSE(bodies.empty());
    const cv::RotatedRect& body = bodies.front();
    // A close-up cuts the body at the picture's edges.
    const double seenLength = std::min(photo.bodyLength, static_cast<double>(drawing.width));
    EXPECT_NEAR(body.size.width, seenLength, 0.2 * seenLength);
    EXPECT_NEAR(body.center.x, drawing.width / 2.0, 0.1 * drawing.width);
    EXPECT_NEAR(body.center.y, drawing.height / 2.0, 0.1 * drawing.height);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, FoundBody,
    ::testing::Values(
        BodyCase{"OnABackground", {{"yellow", "violet", "red", "gold"}, 30}},
        BodyCase{"GlareNearACap", {{"yellow", "violet", "red", "gold"}}, glareNearACap},
        BodyCase{"CloseUp", {{"yellow", "violet", "black", "red", "red"}, 0, 640, 300, 1.15}}),
    [](const ::testing::TestParamInfo<BodyCase>& row) { return row.param.name; });

}  // namespace
}  // namespace barvohm::vision
