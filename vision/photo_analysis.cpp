#include "vision/photo_analysis.h"

#include <opencv2/imgproc.hpp>
#include <string>
#include <variant>

#include "core/colour_names.h"
#include "vision/band_finder.h"
#include "vision/body_finder.h"
#include "vision/code_decoder.h"
#include "vision/photo_image.h"

namespace barvohm::vision {
namespace {

// The brightness of each channel that white balance maps to white: this share of pixels is
// brighter, highlights mostly.
constexpr double kWhiteShare = 0.01;

// The picture in L*a*b*, its channels scaled so that its brightest parts are neutral.
cv::Mat balancedLab(const cv::Mat& bgr) {
    std::vector<cv::Mat> channels;
    cv::split(bgr, channels);
    std::vector<cv::Mat> scaled;
    for (const cv::Mat& channel : channels) {
        int histogram[256] = {};
        for (auto p = channel.begin<unsigned char>(); p != channel.end<unsigned char>(); ++p) {
            ++histogram[*p];
        }
        const auto brighter = static_cast<int>(kWhiteShare * static_cast<double>(channel.total()));
        int white = 255;
        for (int seen = 0; white > 1 && (seen += histogram[white]) < brighter;) --white;
        cv::Mat f;
        channel.convertTo(f, CV_32F, 1.0 / white);
        cv::min(f, 1.0, f);
        scaled.push_back(f);
    }
    cv::Mat balanced;
    cv::merge(scaled, balanced);
    cv::Mat lab;
    cv::cvtColor(balanced, lab, cv::COLOR_BGR2Lab);
    return lab;
}

PhotoPoint inPhoto(const cv::Point2d& point, double scale) {
    // Working pixel centres sit at (i + 0,5) photo pixels times the scale.
    return {(point.x + 0.5) * scale - 0.5, (point.y + 0.5) * scale - 0.5};
}

}  // namespace

PhotoAnalysis analysePhoto(std::span<const unsigned char> encoded, const ColourModel& model) {
    PhotoAnalysis analysis;
    PhotoResult& result = analysis.result;
    auto work = workingImage(encoded);
    if (auto* refusal = std::get_if<std::string>(&work)) {
        result.error = *refusal;
        return analysis;
    }
    const WorkingImage& image = std::get<WorkingImage>(work);
    const cv::Mat lab = balancedLab(image.bgr);
    const std::optional<cv::RotatedRect> body = findBody(lab);
    if (!body) {
        result.error = kNoResistorFound;
        return analysis;
    }
    const std::vector<FoundBand> found = findBands(lab, *body);
    std::vector<SeenBand> seen;
    for (const FoundBand& band : found) {
        analysis.bandFeatures.push_back(band.features);
        seen.push_back({colourLikelihoods(model, band.features), band.start, band.end});
    }
    const std::vector<DecodedCode> codes = decodeBands(seen, kReadingCount);
    if (codes.empty()) {
        result.error = kNoResistorFound;
        return analysis;
    }
    cv::Point2f corners[4];
    body->points(corners);
    for (const cv::Point2f& corner : corners) result.body.push_back(inPhoto(corner, image.scale));
    for (const DecodedCode& code : codes) {
        PhotoReading reading;
        reading.bandCount = code.code.bandCount;
        reading.positions = {code.code.digits[0], code.code.digits[1], code.code.digits[2],
                             code.code.multiplier, code.code.tolerance.value_or(0)};
        for (int colour : code.colours) {
            reading.colours.emplace_back(codeColours()[static_cast<std::size_t>(colour)].english);
        }
        reading.ohms = code.ohms;
        reading.probability = code.probability;
        for (std::size_t index : code.seenBands) {
            const FoundBand& band = found[index];
            reading.bands.push_back({inPhoto(band.centre, image.scale), (band.end - band.start) * image.scale});
        }
        result.readings.push_back(std::move(reading));
    }
    return analysis;
}

}  // namespace barvohm::vision
