// Drawn resistors read end to end: the body found at any angle, the bands where they were drawn,
// the right value first whichever way round the resistor lies; and the module loaded by name
// gives what the library gives.
#include "vision/photo_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "rendered_resistor.h"
#include "vision/photo_module.h"

namespace barvohm::vision {
namespace {

struct DrawnCase {
    std::string name;
    testing::ResistorDrawing drawing;
    std::string extension;
    long double ohms;
};

// The best reading gives the drawn colours and a place for each drawn band.
void expectDrawnColoursFirst(const PhotoResult& result, const testing::ResistorDrawing& drawing,
                             const testing::RenderedPhoto& photo) {
    ASSERT_EQ(result.error, "");
    ASSERT_FALSE(result.readings.empty());
    EXPECT_EQ(result.readings.front().colours, drawing.colours);
    ASSERT_EQ(result.readings.front().bands.size(), photo.bandCentres.size());
}

// Each band of the best reading where it was drawn, within a fifth of the body's thickness.
void expectBandsWhereDrawn(const PhotoResult& result, const testing::RenderedPhoto& photo) {
    const double tolerance = 0.2 * photo.bodyThickness;
    const PhotoReading& best = result.readings.front();
    for (std::size_t i = 0; i < best.bands.size(); ++i) {
        EXPECT_NEAR(best.bands[i].centre.x, photo.bandCentres[i].first, tolerance) << "band " << i;
        EXPECT_NEAR(best.bands[i].centre.y, photo.bandCentres[i].second, tolerance) << "band " << i;
    }
}

class DrawnResistor : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnResistor, ReadsItsValueFirst) {
    const DrawnCase& c = GetParam();
    const testing::RenderedPhoto photo = testing::renderResistor(c.drawing, c.extension);
    const PhotoResult result = readPhoto(photo.encoded);
    ASSERT_NO_FATAL_FAILURE(expectDrawnColoursFirst(result, c.drawing, photo));
    const PhotoReading& best = result.readings.front();
    EXPECT_DOUBLE_EQ(static_cast<double>(best.ohms), static_cast<double>(c.ohms));
    EXPECT_EQ(best.bandCount, static_cast<int>(c.drawing.colours.size()));
    ASSERT_EQ(best.positions.size(), 5u);

    expectBandsWhereDrawn(result, photo);
    // The outline surrounds the drawing's centre, within three fifths of the body's thickness.
    const double tolerance = 0.6 * photo.bodyThickness;
    ASSERT_EQ(result.body.size(), 4u);
    double x = 0;
    double y = 0;
    for (const PhotoPoint& corner : result.body) {
        x += corner.x / 4;
        y += corner.y / 4;
    }
    EXPECT_NEAR(x, c.drawing.width / 2.0, tolerance);
    EXPECT_NEAR(y, c.drawing.height / 2.0, tolerance);
}

// The drawn bands keep to colours the model sets well apart from the body and each other: gold and
// brown are near the body's colour in it, orange near red, blue near brown (see the confusion table
// of scripts/photo_accuracy.sh).
INSTANTIATE_TEST_SUITE_P(
    Drawings, DrawnResistor,
    ::testing::Values(
        DrawnCase{"FiveBands", {{"red", "black", "black", "red", "red"}, -20}, ".png", 20000},
        // The body, nearly white, fills the picture and looks like a background.
        DrawnCase{"PaleCloseUp",
                  {{"red", "red", "black", "red", "red"}, 0, 640, 300, 1.15, true},
                  ".png",
                  22000},
        DrawnCase{
            "FiveBandsReversed", {{"yellow", "violet", "black", "red", "red"}, 160}, ".png", 47000},
        // Big enough that the bands are read in a larger picture than the body is found in.
        DrawnCase{"BigPhoto",
                  {{"red", "violet", "black", "red", "red"}, 35, 2400, 1800, 0.2},
                  ".jpg",
                  27000}),
    [](const ::testing::TestParamInfo<DrawnCase>& row) { return row.param.name; });

// The JPEG with an orientation tag saying that its camera was turned a quarter clockwise: the
// photo is upright turned a quarter clockwise, as phones write their photos.
std::vector<unsigned char> turnedQuarterClockwise(std::vector<unsigned char> jpeg) {
    // An Exif segment holding a big-endian TIFF header and one tag: orientation (0x0112) 6.
    const std::vector<unsigned char> exif = {0xFF, 0xE1, 0x00, 0x22, 'E',  'x',  'i',  'f',  0x00,
                                             0x00, 'M',  'M',  0x00, 0x2A, 0x00, 0x00, 0x00, 0x08,
                                             0x00, 0x01, 0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00,
                                             0x01, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    jpeg.insert(jpeg.begin() + 2, exif.begin(), exif.end());  // after the start of image
    return jpeg;
}

TEST(TurnedPhoto, ShowsItsBandsWhereTheUprightPhotoHasThem) {
    const testing::ResistorDrawing drawing{{"red", "violet", "black", "red", "red"}, 10};
    const testing::RenderedPhoto photo = testing::renderResistor(drawing, ".jpg");
    const PhotoResult result = readPhoto(turnedQuarterClockwise(photo.encoded));
    ASSERT_NO_FATAL_FAILURE(expectDrawnColoursFirst(result, drawing, photo));
    const PhotoReading& best = result.readings.front();
    // Turned upright, the drawing's (x, y) is at (height - 1 - y, x).
    const double tolerance = 0.2 * photo.bodyThickness;
    for (std::size_t i = 0; i < best.bands.size(); ++i) {
        const auto [x, y] = photo.bandCentres[i];
        EXPECT_NEAR(best.bands[i].centre.x, drawing.height - 1 - y, tolerance) << "band " << i;
        EXPECT_NEAR(best.bands[i].centre.y, x, tolerance) << "band " << i;
    }
}

// A photo cropped to the body's barrel, a dark table below it: nothing in it looks like a body
// against a background, and the reader takes the whole picture for the body.
class CroppedToTheBody : public ::testing::TestWithParam<bool> {};

TEST_P(CroppedToTheBody, ReadsTheBandsWhereTheyWereDrawn) {
    const bool upright = GetParam();
    const testing::ResistorDrawing drawing{{"yellow", "violet", "red", "gold"}, 0, 1000, 600, 0.7};
    const testing::RenderedPhoto photo = testing::renderResistor(drawing);
    // The barrel, between the caps, and half its thickness again of table.
    const double barrel = 0.8 * drawing.bodyShare * drawing.width;
    const int thickness = static_cast<int>(photo.bodyThickness) - 4;
    const cv::Rect crop(static_cast<int>((drawing.width - barrel) / 2),
                        (drawing.height - thickness) / 2, static_cast<int>(barrel),
                        thickness * 3 / 2);
    cv::Mat picture = cv::imdecode(photo.encoded, cv::IMREAD_COLOR)(crop).clone();
    picture.rowRange(thickness, picture.rows).setTo(cv::Scalar(40, 70, 110));
    if (upright) cv::rotate(picture, picture, cv::ROTATE_90_CLOCKWISE);
    std::vector<unsigned char> encoded;
    cv::imencode(".png", picture, encoded);

    const PhotoResult result = readPhoto(encoded);
    ASSERT_NO_FATAL_FAILURE(expectDrawnColoursFirst(result, drawing, photo));
    const PhotoReading& best = result.readings.front();
    const double tolerance = 0.2 * photo.bodyThickness;
    // Along the body, where they were drawn; across it, the whole picture is the body.
    for (std::size_t i = 0; i < best.bands.size(); ++i) {
        const double along = photo.bandCentres[i].first - crop.x;
        const PhotoPoint& centre = best.bands[i].centre;
        EXPECT_NEAR(upright ? centre.y : centre.x, along, tolerance) << "band " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Crops, CroppedToTheBody, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return row.param ? "Upright" : "Lying";
                         });

// A lamp reflected in a light box beside the body, touching its cap: the reflection and the body
// make one blob, longer than the body, whose bands fall where no band is.
TEST(LampReflection, TouchingTheBodyIsNotTakenForPartOfIt) {
    const testing::ResistorDrawing drawing{{"yellow", "violet", "red", "gold"}, 20};
    const testing::RenderedPhoto photo = testing::renderResistor(drawing);
    cv::Mat picture = cv::imdecode(photo.encoded, cv::IMREAD_COLOR);
    picture.convertTo(picture, -1, 0.78);  // the box, greyer than the lamp's white
    const double radius = 0.5 * photo.bodyThickness;
    const auto [x, y] = photo.bandCentres.back();
    const double angle = drawing.angleDegrees * CV_PI / 180;
    // Past the tolerance band's cap along the axis, and beside it.
    const double along = 0.3 * photo.bodyLength;
    const cv::Point lamp(cvRound(x + along * std::cos(angle) + radius * std::sin(angle)),
                         cvRound(y - along * std::sin(angle) + radius * std::cos(angle)));
    cv::circle(picture, lamp, cvRound(radius), cv::Scalar::all(255), cv::FILLED, cv::LINE_AA);
    std::vector<unsigned char> encoded;
    cv::imencode(".png", picture, encoded);

    const PhotoResult result = readPhoto(encoded);
    ASSERT_NO_FATAL_FAILURE(expectDrawnColoursFirst(result, drawing, photo));
    expectBandsWhereDrawn(result, photo);
}

TEST(PhotoModule, ReadsAsTheLibraryDoes) {
    const PhotoModule& module = photoModule();
    ASSERT_NE(module.read, nullptr) << module.error;
    const auto photo = testing::renderResistor({{"red", "black", "black", "red", "red"}, -20});
    PhotoResult loaded;
    module.read(photo.encoded.data(), photo.encoded.size(), &loaded);
    const PhotoResult direct = readPhoto(photo.encoded);
    ASSERT_EQ(loaded.readings.size(), direct.readings.size());
    ASSERT_FALSE(loaded.readings.empty());
    EXPECT_EQ(loaded.readings[0].colours, direct.readings[0].colours);
    EXPECT_EQ(loaded.readings[0].ohms, direct.readings[0].ohms);

    PhotoResult refused;
    const unsigned char text[] = {'4', 'k', '7'};
    module.read(text, sizeof text, &refused);
    EXPECT_EQ(refused.error, kNotAnImage);
}

}  // namespace
}  // namespace barvohm::vision
