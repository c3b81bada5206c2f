// Finds where the resistor's body may be in the working picture: the largest thick blob that
// differs from the picture's dominant colour, lead wires opened away, and that blob again without
// the lamps reflected beside it; or, in a tight crop where the body itself is the dominant colour,
// the region of that colour.
#pragma once

#include <opencv2/core.hpp>
#include <vector>

namespace barvohm::vision {

// The places the body may be, the likeliest first, each a rotated rectangle whose width runs
// along the body's axis; none when nothing in the picture is shaped like a body. Which is the
// body, the bands found in it tell.
std::vector<cv::RotatedRect> findBodies(const cv::Mat& lab);

}  // namespace barvohm::vision
