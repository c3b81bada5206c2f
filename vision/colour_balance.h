// White balance by the picture's brightest parts, and the balanced picture in CIE L*a*b*: the
// same correction for the picture the body is found in and for the bands' detail.
#pragma once

#include <opencv2/core.hpp>

namespace barvohm::vision {

// The level of each channel (B, G, R) that balance maps to white, from an 8-bit BGR picture.
cv::Vec3d whiteLevels(const cv::Mat& bgr);

// A pixel this light in a balanced picture, which sets the brightest parts to 100, is a lamp's
// reflection, not paint.
inline constexpr float kGlareLightness = 97;

// An 8-bit BGR picture balanced by `whites`, in 32-bit L*a*b*.
cv::Mat balancedLab(const cv::Mat& bgr, const cv::Vec3d& whites);

}  // namespace barvohm::vision
