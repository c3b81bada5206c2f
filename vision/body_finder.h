// Finds the resistor's body in the working picture: the largest thick blob that differs from the
// picture's dominant colour, lead wires opened away; or, in a tight crop where the body itself is
// the dominant colour, the region of that colour.
#pragma once

#include <opencv2/core.hpp>
#include <optional>

namespace barvohm::vision {

// The body as a rotated rectangle whose width runs along the body's axis.
std::optional<cv::RotatedRect> findBody(const cv::Mat& lab);

}  // namespace barvohm::vision
