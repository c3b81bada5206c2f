// Turns encoded bytes into the pictures the reader works on, refusing before decoding what claims
// too many pixels, and decoding big JPEGs at a reduced scale.
#pragma once

#include <opencv2/core.hpp>
#include <span>
#include <string>
#include <variant>

namespace barvohm::vision {

// The most pixels and the longest side an image may claim.
inline constexpr double kMostPixels = 50e6;
inline constexpr int kLongestSide = 20000;
// The longer side of the picture the body is looked for in.
inline constexpr int kWorkingSide = 800;
// The longer side a big JPEG is decoded to at least, for the bands' colours: a small body in a
// big photo keeps its bands several pixels wide.
inline constexpr int kDetailSide = 1600;

struct WorkingImage {
    cv::Mat bgr;             // 8-bit BGR, the longer side at most kWorkingSide
    double scale = 1;        // photo pixels per working pixel
    cv::Mat detail;          // 8-bit BGR, the photo as decoded, at least as large as `bgr`
    double detailScale = 1;  // photo pixels per detail pixel
};

// The working pictures, or the refusal (photo_reading.h's words).
std::variant<WorkingImage, std::string> workingImage(std::span<const unsigned char> encoded);

}  // namespace barvohm::vision
