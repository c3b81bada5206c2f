// Finds the bands along the body's axis: the stretches of the body whose colour, across the
// middle of the body, differs from the body's own.
#pragma once

#include <opencv2/core.hpp>
#include <vector>

#include "vision/colour_model.h"

namespace barvohm::vision {

struct FoundBand {
    double start = 0;  // along the axis, working pixels from the body's first end
    double end = 0;
    cv::Point2d centre;  // in the working picture
    Features features{};
};

// The bands of the body in `lab` (32-bit L*a*b*), in order from the rectangle's first end.
std::vector<FoundBand> findBands(const cv::Mat& lab, const cv::RotatedRect& body);

}  // namespace barvohm::vision
