#include "vision/band_finder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <opencv2/imgproc.hpp>
#include <span>
#include <utility>

#include "vision/colour_balance.h"

namespace barvohm::vision {
namespace {

// The body is read straightened to this length at most, in pixels.
constexpr double kStripLength = 400;
// The rows across the body that the profile reads, as shares of its thickness: the edges curve
// away from the light.
constexpr double kMiddleFrom = 0.2;
constexpr double kMiddleTo = 0.8;
// Of each column's pixels, ordered by lightness, the share read: the darker part, clear of the
// lamp's highlight along the body, without the darkest specks.
constexpr double kDarkFrom = 0.1;
constexpr double kDarkTo = 0.6;
// The ends left out of the profile, as a share of the length: caps shade towards the leads.
constexpr double kEndShare = 0.03;
// A band differs from the body by this much at least, or by this share of the largest difference.
constexpr double kLeastBandDifference = 6;
constexpr double kBandDifferenceShare = 0.15;
// Runs nearer than this share of the length are one band; a band is at least this wide.
constexpr double kMergeShare = 0.01;
constexpr double kNarrowestShare = 0.02;
// The bands kept at most, the strongest.
constexpr std::size_t kMostBands = 8;

// The body turned so that its axis runs left to right, and the transform that turned it.
struct Straightened {
    cv::Mat strip;
    cv::Mat toPicture;  // 2x3, strip pixels to picture pixels
};

Straightened straighten(const cv::Mat& bgr, const cv::RotatedRect& body) {
    const double zoom =
        std::min(1.0, kStripLength / std::max(1.0, static_cast<double>(body.size.width)));
    const cv::Size size(std::max(1, static_cast<int>(std::lround(body.size.width * zoom))),
                        std::max(1, static_cast<int>(std::lround(body.size.height * zoom))));
    cv::Mat toStrip = cv::getRotationMatrix2D(body.center, body.angle, zoom);
    toStrip.at<double>(0, 2) += size.width / 2.0 - body.center.x;
    toStrip.at<double>(1, 2) += size.height / 2.0 - body.center.y;
    Straightened result;
    cv::warpAffine(bgr, result.strip, toStrip, size, cv::INTER_AREA, cv::BORDER_REPLICATE);
    cv::invertAffineTransform(toStrip, result.toPicture);
    return result;
}

// A column's colour: the mean of its pixels in the chosen range of lightness.
cv::Vec3f columnColour(const cv::Mat& column) {
    std::vector<cv::Vec3f> pixels(column.begin<cv::Vec3f>(), column.end<cv::Vec3f>());
    std::sort(pixels.begin(), pixels.end(),
              [](const cv::Vec3f& a, const cv::Vec3f& b) { return a[0] < b[0]; });
    const auto n = pixels.size();
    const auto from = static_cast<std::size_t>(static_cast<double>(n) * kDarkFrom);
    const auto to = std::max(from + 1, static_cast<std::size_t>(static_cast<double>(n) * kDarkTo));
    cv::Vec3f sum(0, 0, 0);
    for (std::size_t i = from; i < to; ++i) sum += pixels[i];
    return sum / static_cast<float>(to - from);
}

cv::Vec3f medianColour(std::span<const cv::Vec3f> colours) {
    cv::Vec3f median;
    for (int c = 0; c < 3; ++c) {
        std::vector<float> values;
        for (const cv::Vec3f& colour : colours) values.push_back(colour[c]);
        std::nth_element(values.begin(),
                         values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                         values.end());
        median[c] = values[values.size() / 2];
    }
    return median;
}

}  // namespace

std::vector<FoundBand> findBands(const cv::Mat& bgr, const cv::Vec3d& whites,
                                 const cv::RotatedRect& body) {
    const Straightened straight = straighten(bgr, body);
    const cv::Mat lab = balancedLab(straight.strip, whites);
    const int length = lab.cols;
    const int thickness = lab.rows;
    const int top = static_cast<int>(thickness * kMiddleFrom);
    const int bottom = std::max(top + 1, static_cast<int>(thickness * kMiddleTo));
    const cv::Mat middle = lab.rowRange(top, bottom);

    const int first = static_cast<int>(length * kEndShare);
    const int last = length - first;
    if (last - first < 8) return {};
    std::vector<cv::Vec3f> profile(static_cast<std::size_t>(length));
    for (int x = 0; x < length; ++x)
        profile[static_cast<std::size_t>(x)] = columnColour(middle.col(x));
    const std::span<const cv::Vec3f> inner(profile.data() + first,
                                           static_cast<std::size_t>(last - first));
    const cv::Vec3f bodyColour = medianColour(inner);

    std::vector<double> difference(static_cast<std::size_t>(length), 0);
    for (int x = first; x < last; ++x) {
        difference[static_cast<std::size_t>(x)] =
            cv::norm(profile[static_cast<std::size_t>(x)] - bodyColour);
    }
    const double largest = *std::max_element(difference.begin(), difference.end());
    const double threshold = std::max(kLeastBandDifference, kBandDifferenceShare * largest);
    std::vector<std::pair<int, int>> runs;
    const int merge = std::max(1, static_cast<int>(length * kMergeShare));
    for (int x = first; x < last; ++x) {
        if (difference[static_cast<std::size_t>(x)] < threshold) continue;
        if (!runs.empty() && x - runs.back().second <= merge) {
            runs.back().second = x + 1;
        } else {
            runs.emplace_back(x, x + 1);
        }
    }

    // Each run's own colour from its middle columns, clear of the blur at its edges.
    struct Stretch {
        int start;
        int end;
        cv::Vec3f colour;
        double difference;
    };
    std::vector<Stretch> found;
    const int narrowest = std::max(2, static_cast<int>(length * kNarrowestShare));
    for (const auto& [start, end] : runs) {
        const int width = end - start;
        if (width < narrowest) continue;
        const int from = start + width / 4;
        const int to = std::max(from + 1, end - width / 4);
        const cv::Vec3f colour = medianColour(
            std::span<const cv::Vec3f>(profile.data() + from, static_cast<std::size_t>(to - from)));
        found.push_back({start, end, colour, cv::norm(colour - bodyColour)});
    }
    if (found.size() > kMostBands) {
        std::nth_element(
            found.begin(), found.begin() + kMostBands, found.end(),
            [](const Stretch& a, const Stretch& b) { return a.difference > b.difference; });
        found.resize(kMostBands);
        std::sort(found.begin(), found.end(),
                  [](const Stretch& a, const Stretch& b) { return a.start < b.start; });
    }

    std::vector<FoundBand> bands;
    for (const Stretch& run : found) {
        const cv::Vec3f& colour = run.colour;
        FoundBand band;
        band.start = static_cast<double>(run.start) / length;
        band.end = static_cast<double>(run.end) / length;
        const double along = (run.start + run.end) / 2.0;
        const cv::Mat& m = straight.toPicture;
        const double across = thickness / 2.0;
        band.centre = {
            m.at<double>(0, 0) * along + m.at<double>(0, 1) * across + m.at<double>(0, 2),
            m.at<double>(1, 0) * along + m.at<double>(1, 1) * across + m.at<double>(1, 2)};
        band.features = {colour[0],
                         colour[1],
                         colour[2],
                         colour[0] - bodyColour[0],
                         colour[1] - bodyColour[1],
                         colour[2] - bodyColour[2]};
        bands.push_back(band);
    }
    return bands;
}

}  // namespace barvohm::vision
