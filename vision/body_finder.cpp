#include "vision/body_finder.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "vision/colour_balance.h"

namespace barvohm::vision {
namespace {

// Colour differences in CIE76 units.
constexpr double kForegroundDifference = 18;
// A dominant colour this colourful is a body filling the picture, not a background.
constexpr double kBodyChroma = 14;
// The share of the picture a dominant colour covers for it to be the body.
constexpr double kBodyShare = 0.3;
// The smallest share of the picture a body covers, and the aspect range of a body.
constexpr double kSmallestBodyShare = 0.002;
constexpr double kLeastAspect = 1.4;
constexpr double kMostAspect = 9;
// A hole in the foreground smaller than this share of the picture is a highlight on the body.
constexpr double kLargestHighlightShare = 0.02;
// A lamp's reflection on the background: a round blob of glare (colour_balance.h) of this share of
// the picture at least, and of kLargestHighlightShare at most. Round: its bounding box this many
// times as long as wide at most, and this much of it filled at least (a disc fills 0,79). Its halo,
// lighter than the background, reaches this many times its radius.
constexpr double kSmallestLampShare = 0.001;
constexpr double kLampMostAspect = 1.5;
constexpr double kLampLeastFill = 0.6;
constexpr double kLampHalo = 1.3;

// The mean of the most populated cell of a coarse L*a*b* histogram.
cv::Vec3f dominantColour(const cv::Mat& lab) {
    constexpr int kCells = 12;
    const auto cell = [](const cv::Vec3f& p) {
        const int l = std::clamp(static_cast<int>(p[0] / 100 * kCells), 0, kCells - 1);
        const int a = std::clamp(static_cast<int>((p[1] + 128) / 256 * kCells), 0, kCells - 1);
        const int b = std::clamp(static_cast<int>((p[2] + 128) / 256 * kCells), 0, kCells - 1);
        return (l * kCells + a) * kCells + b;
    };
    std::vector<int> counts(kCells * kCells * kCells, 0);
    for (int y = 0; y < lab.rows; ++y) {
        for (int x = 0; x < lab.cols; ++x)
            ++counts[static_cast<std::size_t>(cell(lab.at<cv::Vec3f>(y, x)))];
    }
    const int best =
        static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    cv::Vec3d sum(0, 0, 0);
    for (int y = 0; y < lab.rows; ++y) {
        for (int x = 0; x < lab.cols; ++x) {
            const cv::Vec3f& p = lab.at<cv::Vec3f>(y, x);
            if (cell(p) == best) sum += cv::Vec3d(p);
        }
    }
    return cv::Vec3f(sum / counts[static_cast<std::size_t>(best)]);
}

cv::Mat differenceFrom(const cv::Mat& lab, const cv::Vec3f& colour) {
    cv::Mat difference = lab - cv::Scalar(colour[0], colour[1], colour[2]);
    std::vector<cv::Mat> channels;
    cv::split(difference, channels);
    cv::Mat squared =
        channels[0].mul(channels[0]) + channels[1].mul(channels[1]) + channels[2].mul(channels[2]);
    cv::Mat distance;
    cv::sqrt(squared, distance);
    return distance;
}

// The foreground with its small holes filled: a highlight on a light body, nearly as light as the
// background, would otherwise split the body when it is opened.
void fillHighlights(cv::Mat& foreground) {
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(foreground, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    const double largest = kLargestHighlightShare * static_cast<double>(foreground.total());
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const bool hole = hierarchy[i][3] >= 0;
        if (hole && cv::contourArea(contours[i]) < largest)
            cv::drawContours(foreground, contours, static_cast<int>(i), 255, cv::FILLED);
    }
}

// The foreground with each lamp's reflection on the background within `near` cleared, halo and
// all; false where there is none.
bool clearLamps(const cv::Mat& lab, const cv::Rect& near, cv::Mat& foreground) {
    cv::Mat lightness;
    cv::extractChannel(lab(near), lightness, 0);
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centres;
    const int count =
        cv::connectedComponentsWithStats(lightness >= kGlareLightness, labels, stats, centres);
    const auto total = static_cast<double>(lab.total());
    bool cleared = false;
    for (int i = 1; i < count; ++i) {
        const int width = stats.at<int>(i, cv::CC_STAT_WIDTH);
        const int height = stats.at<int>(i, cv::CC_STAT_HEIGHT);
        const auto area = static_cast<double>(stats.at<int>(i, cv::CC_STAT_AREA));
        const bool lampSized =
            area >= kSmallestLampShare * total && area <= kLargestHighlightShare * total;
        const bool round = std::max(width, height) <= kLampMostAspect * std::min(width, height) &&
                           area >= kLampLeastFill * width * height;
        if (!lampSized || !round) continue;
        const cv::Point centre = near.tl() + cv::Point(cvRound(centres.at<double>(i, 0)),
                                                       cvRound(centres.at<double>(i, 1)));
        cv::circle(foreground, centre, cvRound(kLampHalo * std::max(width, height) / 2), 0,
                   cv::FILLED);
        cleared = true;
    }
    return cleared;
}

bool touchesBorder(const cv::Rect& box, const cv::Size& size) {
    return box.x <= 0 || box.y <= 0 || box.x + box.width >= size.width ||
           box.y + box.height >= size.height;
}

// The largest component of a mask that passes `fits`, as a rotated rectangle.
template <typename Fits>
std::optional<cv::RotatedRect> largestComponent(const cv::Mat& mask, Fits fits) {
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::optional<cv::RotatedRect> best;
    double bestArea = kSmallestBodyShare * static_cast<double>(mask.total());
    for (const auto& contour : contours) {
        const double area = cv::contourArea(contour);
        if (area <= bestArea) continue;
        const cv::RotatedRect rect = cv::minAreaRect(contour);
        if (!fits(contour, rect)) continue;
        best = rect;
        bestArea = area;
    }
    return best;
}

bool inside(const cv::RotatedRect& rect, const cv::Point2f& point) {
    cv::Point2f corners[4];
    rect.points(corners);
    return cv::pointPolygonTest(std::vector<cv::Point2f>(corners, corners + 4), point, false) >= 0;
}

double aspect(const cv::RotatedRect& rect) {
    const double shorter = std::min(rect.size.width, rect.size.height);
    return shorter > 0 ? std::max(rect.size.width, rect.size.height) / shorter : 0;
}

// The rectangle turned so that its width runs along the longer side.
cv::RotatedRect alongAxis(cv::RotatedRect rect) {
    if (rect.size.width < rect.size.height) {
        std::swap(rect.size.width, rect.size.height);
        rect.angle += 90;
    }
    return rect;
}

// The body against a background: the foreground opened twice, first to find the body among
// specks and hairs, then by most of the body's thickness, so that no stub of lead stays on it.
std::optional<cv::RotatedRect> apartFromBackground(const cv::Mat& foreground) {
    const int side = std::min(foreground.cols, foreground.rows);
    const auto fits = [&](const std::vector<cv::Point>& contour, const cv::RotatedRect& rect) {
        const double a = aspect(rect);
        return !touchesBorder(cv::boundingRect(contour), foreground.size()) && a >= kLeastAspect &&
               a <= kMostAspect;
    };
    // Leads thicker than the first opening still tie the body to the picture's edge: wider
    // openings cut them, until one leaves a body.
    cv::Mat opened;
    std::optional<cv::RotatedRect> first;
    for (int thin = std::max(3, side / 60); !first && thin <= side / 8; thin *= 2) {
        cv::morphologyEx(foreground, opened, cv::MORPH_OPEN,
                         cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(thin, thin)));
        first = largestComponent(opened, fits);
    }
    if (!first) return std::nullopt;
    const auto thickness = static_cast<int>(std::min(first->size.width, first->size.height));
    const int stub = std::max(3, thickness / 2);
    cv::morphologyEx(foreground, opened, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(stub, stub)));
    const auto second = largestComponent(opened, fits);
    return alongAxis(second && inside(*first, second->center) ? *second : *first);
}

// A tight crop: the body is the dominant colour, all of it, around its bands.
std::optional<cv::RotatedRect> dominantBody(const cv::Mat& difference) {
    cv::Mat own = difference <= kForegroundDifference;
    const int speck = std::max(3, std::min(difference.cols, difference.rows) / 80);
    cv::morphologyEx(own, own, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(speck, speck)));
    // The outlines hold the hull of the whole region, in far fewer points.
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(own, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::vector<cv::Point> points;
    for (const auto& outline : outlines)
        points.insert(points.end(), outline.begin(), outline.end());
    if (points.empty()) return std::nullopt;
    const cv::RotatedRect body = alongAxis(cv::minAreaRect(points));
    if (aspect(body) < kLeastAspect) return std::nullopt;
    return body;
}

}  // namespace

std::vector<cv::RotatedRect> findBodies(const cv::Mat& lab) {
    const cv::Vec3f dominant = dominantColour(lab);
    const cv::Mat difference = differenceFrom(lab, dominant);
    const int side = std::min(lab.cols, lab.rows);
    const std::optional<cv::RotatedRect> dominantRegion = dominantBody(difference);
    // A colourful dominant colour spread over a third of the picture is a body filling it,
    // shaded along its length so that no one cell of the histogram holds much of it.
    const bool colourfulCloseUp =
        dominantRegion && std::hypot(dominant[1], dominant[2]) >= kBodyChroma &&
        dominantRegion->size.area() >= kBodyShare * static_cast<double>(lab.total());

    std::vector<cv::RotatedRect> bodies;
    if (colourfulCloseUp) bodies.push_back(*dominantRegion);
    // Closed first, so that a highlight as light as the background leaves no hole in the body.
    cv::Mat foreground = difference > kForegroundDifference;
    const int hole = std::max(3, side / 80);
    cv::morphologyEx(foreground, foreground, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(hole, hole)));
    fillHighlights(foreground);
    // A lamp's reflection touching the body makes one blob with it, so it lies within the body
    // found: the body apart from it comes next, and the bands found tell which is the body.
    // Clearing the reflections first would cut leads that pass near them off the picture's edge,
    // and a body with its leads be taken whole.
    if (auto body = apartFromBackground(foreground)) {
        bodies.push_back(*body);
        const cv::Rect near = body->boundingRect() & cv::Rect(0, 0, lab.cols, lab.rows);
        if (!near.empty() && clearLamps(lab, near, foreground)) {
            if (auto apart = apartFromBackground(foreground)) bodies.push_back(*apart);
        }
    }
    // A pale body filling the picture looks like a background with its bands apart from it.
    if (dominantRegion && !colourfulCloseUp) bodies.push_back(*dominantRegion);
    return bodies;
}

}  // namespace barvohm::vision
