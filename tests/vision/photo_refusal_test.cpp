// Bytes that are no photo of a resistor: each is refused with its reason, before any decoding for
// a claim of too many pixels, and nothing crashes or hangs.
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "rendered_resistor.h"
#include "vision/image_header.h"
#include "vision/photo_reading.h"

namespace barvohm::vision {
namespace {

using Bytes = std::vector<unsigned char>;

// The extension, with its dot, picks the format: ".png" and ".bmp" keep the pixels exactly, ".jpg"
// changes them a little.
Bytes encoded(const cv::Mat& picture, const std::string& extension) {
    Bytes bytes;
    cv::imencode(extension, picture, bytes);
    return bytes;
}

// A PNG whose header claims the given size; its pixels are one, which is never decoded.
Bytes pngClaiming(std::uint32_t width, std::uint32_t height) {
    // Starting from a real encoded picture keeps the signature and the chunk layout valid. Only
    // the size is overwritten; the header chunk's checksum stays that of the 1 by 1 picture.
    Bytes bytes = encoded(cv::Mat(1, 1, CV_8UC3, cv::Scalar::all(128)), ".png");
    // The width follows the 8 byte signature and the chunk's 4 byte length and 4 byte type, so it
    // starts at 16 and the height at 20. Both are big-endian: 60000 is written as 00 00 EA 60.
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(16 + i)] = static_cast<unsigned char>(width >> (24 - 8 * i));
        bytes[static_cast<std::size_t>(20 + i)] =
            static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    return bytes;
}

// A JPEG whose start of frame claims the given size.
Bytes jpegClaiming(std::uint16_t width, std::uint16_t height) {
    Bytes bytes = encoded(cv::Mat(8, 8, CV_8UC3, cv::Scalar::all(128)), ".jpg");
    // The scan starts after the two bytes of the start of image and goes byte by byte to the first
    // FF C0. The bound keeps the last write, at + 8, inside the buffer.
    for (std::size_t at = 2; at + 9 < bytes.size(); ++at) {
        if (bytes[at] == 0xFF && bytes[at + 1] == 0xC0) {
            // Two bytes of segment length and one of sample precision follow the marker, so the
            // size starts at + 5, height before width.
            bytes[at + 5] = static_cast<unsigned char>(height >> 8);
            bytes[at + 6] = static_cast<unsigned char>(height);
            bytes[at + 7] = static_cast<unsigned char>(width >> 8);
            bytes[at + 8] = static_cast<unsigned char>(width);
            break;
        }
    }
    return bytes;
}

// A grey photo as a lens sees it: lighter in the middle, with sensor noise.
Bytes vignettedGrey() {
    cv::Mat picture(1200, 1600, CV_8UC3);
    // A fixed seed gives the same noise in every run.
    cv::RNG random(3);
    for (int y = 0; y < picture.rows; ++y) {
        for (int x = 0; x < picture.cols; ++x) {
            // Offsets are shares of the picture's size, from -0.5 to just under 0.5. Before noise
            // the level is 150 in the middle and 150 - 240 * (0.25 + 0.25) = 30 in the corner.
            const double dx = (x - picture.cols / 2.0) / picture.cols;
            const double dy = (y - picture.rows / 2.0) / picture.rows;
            const double level = 150 - 240 * (dx * dx + dy * dy) + random.gaussian(3);
            picture.at<cv::Vec3b>(y, x) = cv::Vec3b::all(cv::saturate_cast<unsigned char>(level));
        }
    }
    return encoded(picture, ".jpg");
}

// A thing of a resistor's shape and no bands: a blue bar on a light desk, and a grey wire.
Bytes plainBar() {
    cv::Mat picture(480, 640, CV_8UC3, cv::Scalar::all(235));
    // The wire is drawn first so that the bar covers its middle. It falls 170 pixels over 560,
    // about 17 degrees, which is the bar's own tilt.
    cv::line(picture, {40, 160}, {600, 330}, cv::Scalar::all(120), 4, cv::LINE_AA);
    // The axes are half lengths, so the bar is 260 by 72 pixels. Colours are in blue, green, red
    // order.
    cv::ellipse(picture, {320, 240}, {130, 36}, 17, 0, 360, cv::Scalar(160, 90, 30), cv::FILLED,
                cv::LINE_AA);
    cv::GaussianBlur(picture, picture, {3, 3}, 0);
    return encoded(picture, ".jpg");
}

Bytes truncatedJpeg() {
    Bytes bytes = testing::renderResistor({{"yellow", "violet", "red", "gold"}}, ".jpg").encoded;
    // The first third still holds the header with its size, but not all of the pixel data. The
    // photo therefore gets past the header check and is refused for want of a resistor.
    bytes.resize(bytes.size() / 3);
    return bytes;
}

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
struct RefusalCase {
    std::string name;
    Bytes bytes;
    std::string error;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of RefusalCase. A
// failure then shows the name, not a dump of the object's bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, SaysWhy) {
    const PhotoResult result = readPhoto(GetParam().bytes);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_TRUE(result.readings.empty());
}

// LongPng has only 300000 pixels, so its refusal rests on the length of a side, while the strip of
// 13984 pixels is still let through to the search for a body.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusal,
    ::
        testing::Values(RefusalCase{"Nothing", {}, kNotAnImage},
                        RefusalCase{"Text", Bytes{'4', 'k', '7', '\n'}, kNotAnImage},
                        RefusalCase{"PngSignatureAlone",
                                    Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},
                                    kNotAnImage},
                        RefusalCase{"TruncatedJpeg", truncatedJpeg(), kNoResistorFound},
                        RefusalCase{"JpegCutInItsHeader",
                                    [] {
                                        // Forty bytes end before the start of frame, where a JPEG
                                        // states its size.
                                        Bytes b = truncatedJpeg();
                                        b.resize(40);
                                        return b;
                                    }(),
                                    kNotAnImage},
                        RefusalCase{"HugePng", pngClaiming(60000, 60000), kTooLarge},
                        RefusalCase{"LongPng", pngClaiming(30000, 10), kTooLarge},
                        RefusalCase{"HugeJpeg", jpegClaiming(60000, 60000), kTooLarge},
                        RefusalCase{"ZeroWidePng", pngClaiming(0, 10), kNotAnImage},
                        RefusalCase{
                            "OnePixel",
                            encoded(cv::Mat(1, 1, CV_8UC3, cv::Scalar(40, 90, 200)), ".png"),
                            kNoResistorFound},
                        // Shrunk to the working size, a strip one pixel high keeps one row.
                        RefusalCase{
                            "OnePixelHighJpeg",
                            encoded(cv::Mat(1, 13984, CV_8UC3, cv::Scalar(40, 90, 200)), ".jpg"),
                            kNoResistorFound},
                        RefusalCase{
                            "OnePixelWidePng",
                            encoded(cv::Mat(1900, 1, CV_8UC3, cv::Scalar(40, 90, 200)), ".png"),
                            kNoResistorFound},
                        RefusalCase{"Black",
                                    encoded(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(0)), ".jpg"),
                                    kNoResistorFound},
                        RefusalCase{
                            "Grey",
                            encoded(cv::Mat(300, 400, CV_8UC1, cv::Scalar::all(128)), ".bmp"),
                            kNoResistorFound},
                        RefusalCase{"VignettedGrey", vignettedGrey(), kNoResistorFound},
                        RefusalCase{"PlainBar", plainBar(), kNoResistorFound},
                        RefusalCase{
                            "NoiseOnly",
                            [] {
                                cv::Mat noise(240, 320, CV_8UC3);
                                // The upper bound is exclusive, so levels run from 0 to 255.
                                cv::RNG(7).fill(noise, cv::RNG::UNIFORM, 0, 256);
                                return encoded(noise, ".png");
                            }(),
                            kNoResistorFound}),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

TEST(ImageHeader, ReadsTheClaimedSizeOfEachFormat) {
    // The rows come first: 37 high, 53 wide. Unequal sides show up a swap, and neither is a
    // multiple of 8, so a size rounded up to whole JPEG blocks would fail too.
    const cv::Mat picture(37, 53, CV_8UC3, cv::Scalar::all(90));
    for (const char* extension : {".png", ".jpg", ".bmp"}) {
        const auto size = claimedSize(encoded(picture, extension));
        ASSERT_TRUE(size) << extension;
        EXPECT_EQ(size->width, 53) << extension;
        EXPECT_EQ(size->height, 37) << extension;
    }
}

}  // namespace
}  // namespace barvohm::vision
