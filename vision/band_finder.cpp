#include "vision/band_finder.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <span>
#include <utility>

#include "vision/code_decoder.h"
#include "vision/colour_balance.h"

namespace barvohm::vision {
namespace {

// The body is read straightened to this length at most, in pixels.
constexpr double kStripLength = 400;
// The rows across the body that are read, as shares of its thickness: beyond them lie the
// background and the leads.
constexpr double kMiddleFrom = 0.1;
constexpr double kMiddleTo = 0.9;
// A band runs across the body, but a lamp's highlight hides it in some rows: a column differs from
// the body by the difference this share of its pixels reach, and a band's colour is read from the
// pixels that differ most from the body, this share of each column.
constexpr double kBandRowShare = 0.25;
constexpr double kColourRowShare = 0.5;
// The ends left out, as a share of the length: caps shade towards the leads.
constexpr double kEndShare = 0.03;
// A band differs from the body by this much at least, or by this share of the largest difference.
constexpr double kLeastBandDifference = 6;
constexpr double kBandDifferenceShare = 0.15;
// The body's own texture and the sensor's noise: the difference that this share of the columns,
// those that differ least, stay under. A band differs from the body this many times as much.
constexpr double kTextureShare = 0.25;
constexpr double kAboveTexture = 2;
// Runs nearer than this share of the length are one band; a band is at least this wide.
constexpr double kMergeShare = 0.01;
constexpr double kNarrowestShare = 0.02;
// A run falls below this share of its peaks on both sides where two bands meet, the body between
// them shading unlike the rest; a band's edges are where it falls to this share of its peak.
constexpr double kValleyShare = 0.5;
// The bands of one part are painted alike: a run narrower than this share of the median width
// found is a lamp's glint on the body, a spot on the axis, not a band.
constexpr double kNarrowestOfMedian = 0.45;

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

// Each row's body colour: the median along the row between the ends, which the bands, each
// narrower than the body around them, do not reach. Row by row, because the body shades across
// its thickness.
std::vector<cv::Vec3f> rowColours(const cv::Mat& lab, int first, int last) {
    std::vector<cv::Vec3f> colours;
    for (int y = 0; y < lab.rows; ++y) {
        const auto* row = lab.ptr<cv::Vec3f>(y);
        colours.push_back(medianColour(std::span<const cv::Vec3f>(row + first, row + last)));
    }
    return colours;
}

// A column seen against the body's colour in each of its rows.
struct Column {
    double difference = 0;  // reached by kBandRowShare of its pixels
    cv::Vec3f colour;       // of the pixels that differ most
    cv::Vec3f body;         // of those pixels' rows
};

Column readColumn(const cv::Mat& lab, int x, std::span<const cv::Vec3f> rowBody) {
    std::vector<std::pair<double, int>> differences;
    for (int y = 0; y < lab.rows; ++y) {
        const cv::Vec3f& pixel = lab.at<cv::Vec3f>(y, x);
        // A lamp's reflection neither makes nor colours a band.
        const bool glare = pixel[0] >= kGlareLightness;
        differences.emplace_back(
            glare ? 0.0 : cv::norm(pixel - rowBody[static_cast<std::size_t>(y)]), y);
    }
    std::sort(differences.begin(), differences.end(), std::greater<>());
    const auto share = [&](double s) {
        return std::max<std::size_t>(
            1, static_cast<std::size_t>(s * static_cast<double>(differences.size())));
    };
    Column column;
    column.difference = differences[share(kBandRowShare) - 1].first;
    const std::size_t read = share(kColourRowShare);
    cv::Vec3f colour(0, 0, 0);
    cv::Vec3f body(0, 0, 0);
    for (std::size_t i = 0; i < read; ++i) {
        const int y = differences[i].second;
        colour += lab.at<cv::Vec3f>(y, x);
        body += rowBody[static_cast<std::size_t>(y)];
    }
    column.colour = colour / static_cast<float>(read);
    column.body = body / static_cast<float>(read);
    return column;
}

// The run [start, end) parted at its deep valleys, each part narrowed to where it reaches
// kValleyShare of its peak, into `runs`.
void partAtValleys(std::span<const Column> columns, int start, int end,
                   std::vector<std::pair<int, int>>& runs) {
    const auto difference = [&](int x) { return columns[static_cast<std::size_t>(x)].difference; };
    std::vector<double> leftPeak(static_cast<std::size_t>(end - start));
    std::vector<double> rightPeak(leftPeak.size());
    for (int x = start, i = 0; x < end; ++x, ++i) {
        leftPeak[static_cast<std::size_t>(i)] =
            std::max(i > 0 ? leftPeak[static_cast<std::size_t>(i - 1)] : 0.0, difference(x));
    }
    for (int x = end - 1, i = end - start - 1; x >= start; --x, --i) {
        rightPeak[static_cast<std::size_t>(i)] = std::max(
            i + 1 < end - start ? rightPeak[static_cast<std::size_t>(i + 1)] : 0.0, difference(x));
    }
    // The deepest valley against the lower of the peaks around it.
    int valley = -1;
    double deepest = kValleyShare;
    for (int x = start + 1; x + 1 < end; ++x) {
        const auto i = static_cast<std::size_t>(x - start);
        const double depth = difference(x) / std::min(leftPeak[i - 1], rightPeak[i + 1]);
        if (depth < deepest) {
            deepest = depth;
            valley = x;
        }
    }
    if (valley >= 0) {
        partAtValleys(columns, start, valley, runs);
        partAtValleys(columns, valley + 1, end, runs);
        return;
    }
    const double edge = kValleyShare * leftPeak.back();
    while (start < end && difference(start) < edge) ++start;
    while (end > start && difference(end - 1) < edge) --end;
    runs.emplace_back(start, end);
}

// The difference a column of [first, last) reaches to be part of a band: a strong band sets it
// higher, and so does a textured or noisy body.
double bandThreshold(std::span<const Column> columns, int first, int last) {
    std::vector<double> differences;
    for (int x = first; x < last; ++x)
        differences.push_back(columns[static_cast<std::size_t>(x)].difference);
    const auto texture =
        differences.begin() +
        static_cast<std::ptrdiff_t>(kTextureShare * static_cast<double>(differences.size()));
    std::nth_element(differences.begin(), texture, differences.end());
    const double largest = *std::max_element(differences.begin(), differences.end());
    return std::max(
        {kLeastBandDifference, kBandDifferenceShare * largest, kAboveTexture * *texture});
}

// The runs of columns in [first, last) that reach the threshold, nearer ones joined. A faint band
// barely rises above the threshold a strong one sets: each run reaches out as far as it stays above
// kValleyShare of its own peak, as a band's edges are measured.
std::vector<std::pair<int, int>> runsAbove(std::span<const Column> columns, int first, int last,
                                           double threshold) {
    const auto difference = [&](int x) { return columns[static_cast<std::size_t>(x)].difference; };
    const int merge =
        std::max(1, static_cast<int>(static_cast<double>(columns.size()) * kMergeShare));
    std::vector<std::pair<int, int>> above;
    for (int x = first; x < last; ++x) {
        if (difference(x) < threshold) continue;
        if (!above.empty() && x - above.back().second <= merge) {
            above.back().second = x + 1;
        } else {
            above.emplace_back(x, x + 1);
        }
    }
    std::vector<std::pair<int, int>> runs;
    for (auto [start, end] : above) {
        double peak = 0;
        for (int x = start; x < end; ++x) peak = std::max(peak, difference(x));
        const double edge = std::max(kLeastBandDifference, kValleyShare * peak);
        while (start > first && difference(start - 1) >= edge) --start;
        while (end < last && difference(end) >= edge) ++end;
        while (!runs.empty() && start <= runs.back().second) {
            start = std::min(start, runs.back().first);
            end = std::max(end, runs.back().second);
            runs.pop_back();
        }
        runs.emplace_back(start, end);
    }
    return runs;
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
    const std::vector<cv::Vec3f> rowBody = rowColours(middle, first, last);
    std::vector<Column> columns(static_cast<std::size_t>(length));
    for (int x = first; x < last; ++x)
        columns[static_cast<std::size_t>(x)] = readColumn(middle, x, rowBody);

    std::vector<std::pair<int, int>> runs;
    const double threshold = bandThreshold(columns, first, last);
    for (const auto& [start, end] : runsAbove(columns, first, last, threshold))
        partAtValleys(columns, start, end, runs);

    // Each run's own colour from its middle columns, clear of the blur at its edges.
    struct Stretch {
        int start;
        int end;
        cv::Vec3f colour;
        cv::Vec3f body;
        double difference;
    };
    std::vector<Stretch> found;
    const int narrowest = std::max(2, static_cast<int>(length * kNarrowestShare));
    for (const auto& [start, end] : runs) {
        const int width = end - start;
        // A run reaching an end is the cap's shading: a band has body on both sides.
        if (width < narrowest || start == first || end == last) continue;
        const int from = start + width / 4;
        const int to = std::max(from + 1, end - width / 4);
        std::vector<cv::Vec3f> colours;
        cv::Vec3f bodyColour(0, 0, 0);
        for (int x = from; x < to; ++x) {
            colours.push_back(columns[static_cast<std::size_t>(x)].colour);
            bodyColour += columns[static_cast<std::size_t>(x)].body;
        }
        bodyColour /= static_cast<float>(to - from);
        const cv::Vec3f colour = medianColour(colours);
        found.push_back({start, end, colour, bodyColour, cv::norm(colour - bodyColour)});
    }
    if (!found.empty()) {
        std::vector<int> widths;
        for (const Stretch& run : found) widths.push_back(run.end - run.start);
        const auto median = widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2);
        std::nth_element(widths.begin(), median, widths.end());
        const double narrowestBand = kNarrowestOfMedian * *median;
        std::erase_if(found,
                      [&](const Stretch& run) { return run.end - run.start < narrowestBand; });
    }
    // The decoder weighs so many bands at most: the strongest are kept.
    if (found.size() > kMostSeenBands) {
        std::nth_element(
            found.begin(), found.begin() + kMostSeenBands, found.end(),
            [](const Stretch& a, const Stretch& b) { return a.difference > b.difference; });
        found.resize(kMostSeenBands);
        std::sort(found.begin(), found.end(),
                  [](const Stretch& a, const Stretch& b) { return a.start < b.start; });
    }

    std::vector<FoundBand> bands;
    for (const Stretch& run : found) {
        FoundBand band;
        band.start = static_cast<double>(run.start) / length;
        band.end = static_cast<double>(run.end) / length;
        const double along = (run.start + run.end) / 2.0;
        const cv::Mat& m = straight.toPicture;
        const double across = thickness / 2.0;
        band.centre = {
            m.at<double>(0, 0) * along + m.at<double>(0, 1) * across + m.at<double>(0, 2),
            m.at<double>(1, 0) * along + m.at<double>(1, 1) * across + m.at<double>(1, 2)};
        band.colour = run.colour;
        band.body = run.body;
        bands.push_back(band);
    }
    return bands;
}

}  // namespace barvohm::vision
