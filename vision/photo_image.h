// Turns encoded bytes into the picture the reader works on, refusing before decoding what claims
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
// The longer side of the picture the reader works on.
inline constexpr int kWorkingSide = 800;

struct WorkingImage {
    cv::Mat bgr;        // 8-bit BGR, the longer side at most kWorkingSide
    double scale = 1;   // photo pixels per working pixel
};

// The working picture, or the refusal (photo_reading.h's words).
std::variant<WorkingImage, std::string> workingImage(std::span<const unsigned char> encoded);

}  // namespace barvohm::vision
