// Finds the bands along the body's axis: the stretches of the body that differ, across a good share
// of its thickness, from the body's own colour in each row.
#pragma once

#include <opencv2/core.hpp>
#include <vector>

namespace barvohm::vision {

struct FoundBand {
    double start = 0;  // along the axis, as a share of the body's length from its first end
    double end = 0;
    cv::Point2d centre;  // in the picture searched
    cv::Vec3f colour;    // L*a*b*, balanced
    cv::Vec3f body;      // the body's colour beside it
};

// The bands of the body in `bgr` (8-bit), balanced by `whites` (colour_balance.h), in order from
// the rectangle's first end; the rectangle's width runs along the body's axis.
std::vector<FoundBand> findBands(const cv::Mat& bgr, const cv::Vec3d& whites,
                                 const cv::RotatedRect& body);

}  // namespace barvohm::vision
