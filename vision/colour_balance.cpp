/*
 * Each channel's white is found from its histogram and then divided out, so that the whites of all
 * three channels become 1 before the change to L*a*b*. whiteLevels gives its levels in B, G, R
 * order, the order balancedLab divides by.
 */
#include "vision/colour_balance.h"

#include <array>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace barvohm::vision {
namespace {

// This share of a channel's pixels is brighter than its white: highlights mostly.
constexpr double kWhiteShare = 0.01;

}  // namespace

cv::Vec3d whiteLevels(const cv::Mat& bgr) {
    CV_Assert(bgr.type() == CV_8UC3 && !bgr.empty());
    std::array<std::array<int, 256>, 3> histograms{};
    for (auto p = bgr.begin<cv::Vec3b>(); p != bgr.end<cv::Vec3b>(); ++p) {
        for (std::size_t c = 0; c < 3; ++c) ++histograms[c][(*p)[static_cast<int>(c)]];
    }
    const auto brighter = static_cast<int>(kWhiteShare * static_cast<double>(bgr.total()));
    cv::Vec3d whites;
    for (std::size_t c = 0; c < 3; ++c) {
        int white = 255;
        // Counts down from 255 until the share is reached: of 1000 pixels it is 10, so 4 at 255
        // and 7 at 254 give 254. Stopping at 1 keeps balancedLab from dividing by zero.
        for (int seen = 0;
             white > 1 && (seen += histograms[c][static_cast<std::size_t>(white)]) < brighter;) {
            --white;
        }
        whites[static_cast<int>(c)] = white;
    }
    return whites;
}

cv::Mat balancedLab(const cv::Mat& bgr, const cv::Vec3d& whites) {
    cv::Mat balanced;
    bgr.convertTo(balanced, CV_32FC3);
    cv::multiply(balanced, cv::Scalar(1 / whites[0], 1 / whites[1], 1 / whites[2]), balanced);
    cv::min(balanced, cv::Scalar::all(1), balanced);
    cv::Mat lab;
    cv::cvtColor(balanced, lab, cv::COLOR_BGR2Lab);
    return lab;
}

}  // namespace barvohm::vision
