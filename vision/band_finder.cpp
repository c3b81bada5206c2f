#include "vision/band_finder.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace barvohm::vision {
namespace {

// The middle of the body across its axis that the profile reads, as a share of its thickness.
constexpr double kMiddleShare = 0.5;
// The ends left out of the profile, as a share of the length: caps shade towards the leads.
constexpr double kEndShare = 0.03;
// A band differs from the body by this much at least, or by this share of the largest difference.
constexpr double kLeastBandDifference = 10;
constexpr double kBandDifferenceShare = 0.35;
// Runs nearer than this share of the length are one band; a band is at least this wide.
constexpr double kMergeShare = 0.012;
constexpr double kNarrowestShare = 0.015;
// The bands kept at most, the strongest.
constexpr std::size_t kMostBands = 8;

// The body turned so that its axis runs left to right, and the transform that turned it.
struct Straightened {
    cv::Mat strip;
    cv::Mat toPicture;  // 2x3, strip pixels to picture pixels
};

Straightened straighten(const cv::Mat& lab, const cv::RotatedRect& body) {
    const cv::Size size(std::max(1, static_cast<int>(std::lround(body.size.width))),
                        std::max(1, static_cast<int>(std::lround(body.size.height))));
    cv::Mat toStrip = cv::getRotationMatrix2D(body.center, body.angle, 1);
    toStrip.at<double>(0, 2) += size.width / 2.0 - body.center.x;
    toStrip.at<double>(1, 2) += size.height / 2.0 - body.center.y;
    Straightened result;
    cv::warpAffine(lab, result.strip, toStrip, size, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    cv::invertAffineTransform(toStrip, result.toPicture);
    return result;
}

cv::Vec3f medianColour(const cv::Mat& region) {
    std::vector<cv::Mat> channels;
    cv::split(region.isContinuous() ? region : region.clone(), channels);
    cv::Vec3f median;
    for (int c = 0; c < 3; ++c) {
        const cv::Mat& channel = channels[static_cast<std::size_t>(c)];
        std::vector<float> values(channel.begin<float>(), channel.end<float>());
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                         values.end());
        median[c] = values[values.size() / 2];
    }
    return median;
}

struct Run {
    int start;
    int end;  // one past
    double strength;
};

}  // namespace

std::vector<FoundBand> findBands(const cv::Mat& lab, const cv::RotatedRect& body) {
    const Straightened straight = straighten(lab, body);
    const int length = straight.strip.cols;
    const int thickness = straight.strip.rows;
    const int top = static_cast<int>(thickness * (1 - kMiddleShare) / 2);
    const int rows = std::max(1, static_cast<int>(thickness * kMiddleShare));
    const cv::Mat middle = straight.strip.rowRange(top, std::min(thickness, top + rows));

    std::vector<cv::Vec3f> profile(static_cast<std::size_t>(length));
    for (int x = 0; x < length; ++x) profile[static_cast<std::size_t>(x)] = medianColour(middle.col(x));
    const int first = static_cast<int>(length * kEndShare);
    const int last = length - first;
    if (last - first < 8) return {};
    const cv::Mat inner(1, last - first, CV_32FC3, &profile[static_cast<std::size_t>(first)]);
    const cv::Vec3f bodyColour = medianColour(inner);

    std::vector<double> difference(static_cast<std::size_t>(length), 0);
    for (int x = first; x < last; ++x) {
        difference[static_cast<std::size_t>(x)] = cv::norm(profile[static_cast<std::size_t>(x)] - bodyColour);
    }
    const double largest = *std::max_element(difference.begin(), difference.end());
    const double threshold = std::max(kLeastBandDifference, kBandDifferenceShare * largest);

    std::vector<Run> runs;
    const int merge = std::max(1, static_cast<int>(length * kMergeShare));
    for (int x = first; x < last; ++x) {
        const double d = difference[static_cast<std::size_t>(x)];
        if (d < threshold) continue;
        if (!runs.empty() && x - runs.back().end <= merge) {
            runs.back().end = x + 1;
            runs.back().strength = std::max(runs.back().strength, d);
        } else {
            runs.push_back({x, x + 1, d});
        }
    }
    const int narrowest = std::max(1, static_cast<int>(length * kNarrowestShare));
    std::erase_if(runs, [&](const Run& run) { return run.end - run.start < narrowest; });
    if (runs.size() > kMostBands) {
        std::nth_element(runs.begin(), runs.begin() + kMostBands, runs.end(),
                         [](const Run& a, const Run& b) { return a.strength > b.strength; });
        runs.resize(kMostBands);
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.start < b.start; });
    }

    std::vector<FoundBand> bands;
    for (const Run& run : runs) {
        // The band's own colour from its middle columns, clear of the blur at its edges.
        const int width = run.end - run.start;
        const int from = run.start + width / 5;
        const int to = std::max(from + 1, run.end - width / 5);
        const cv::Mat core(1, to - from, CV_32FC3, &profile[static_cast<std::size_t>(from)]);
        const cv::Vec3f colour = medianColour(core);
        FoundBand band;
        band.start = run.start;
        band.end = run.end;
        const double along = (run.start + run.end) / 2.0;
        const cv::Mat& m = straight.toPicture;
        const double across = thickness / 2.0;
        band.centre = {m.at<double>(0, 0) * along + m.at<double>(0, 1) * across + m.at<double>(0, 2),
                       m.at<double>(1, 0) * along + m.at<double>(1, 1) * across + m.at<double>(1, 2)};
        band.features = {colour[0], colour[1], colour[2], colour[0] - bodyColour[0],
                         colour[1] - bodyColour[1], colour[2] - bodyColour[2]};
        bands.push_back(band);
    }
    return bands;
}

}  // namespace barvohm::vision
