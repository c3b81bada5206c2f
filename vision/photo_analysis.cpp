#include "vision/photo_analysis.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <string>
#include <variant>

#include "core/colour_names.h"
#include "vision/band_finder.h"
#include "vision/body_finder.h"
#include "vision/camera_rendering.h"
#include "vision/code_decoder.h"
#include "vision/colour_balance.h"
#include "vision/photo_image.h"

namespace barvohm::vision {
namespace {

PhotoPoint inPhoto(const cv::Point2d& point, double scale) {
    // A picture's pixel centres sit at (i + 0,5) photo pixels times its scale.
    return {(point.x + 0.5) * scale - 0.5, (point.y + 0.5) * scale - 0.5};
}

// The least bands a code has.
constexpr std::size_t kLeastBands = 4;

// How many of the likeliest renderings of the bands the decoder sums its readings over: each costs
// a decoding, and the ones past the first score like them or weigh little.
constexpr std::size_t kRenderingsSummed = 20;

// A body found in the working picture, in the detail picture, where it is this much larger.
cv::RotatedRect inDetail(const cv::RotatedRect& body, const WorkingImage& image) {
    const double zoom = image.scale / image.detailScale;
    const cv::Point2f centre((body.center.x + 0.5F) * static_cast<float>(zoom) - 0.5F,
                             (body.center.y + 0.5F) * static_cast<float>(zoom) - 0.5F);
    return {centre, body.size * static_cast<float>(zoom), body.angle};
}

// The whole picture as a body along its longer side, the last place tried: a photo cropped to the
// body may show nothing else that looks like one.
cv::RotatedRect wholePicture(const cv::Size& size) {
    const bool upright = size.height > size.width;
    const cv::Point2f centre((static_cast<float>(size.width) - 1) / 2,
                             (static_cast<float>(size.height) - 1) / 2);
    const cv::Size2f along(static_cast<float>(std::max(size.width, size.height)),
                           static_cast<float>(std::min(size.width, size.height)));
    return {centre, along, upright ? 90.0F : 0.0F};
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
    const cv::Vec3d whites = whiteLevels(image.bgr);
    std::vector<cv::RotatedRect> places = findBodies(balancedLab(image.bgr, whites));
    if (places.empty()) {
        result.error = kNoResistorFound;
        return analysis;
    }
    places.push_back(wholePicture(image.bgr.size()));
    // The likeliest place that shows as many bands as a code has, or else the likeliest.
    const cv::RotatedRect* body = &places.front();
    analysis.bands = findBands(image.detail, whites, inDetail(*body, image));
    for (auto place = places.begin() + 1;
         analysis.bands.size() < kLeastBands && place != places.end(); ++place) {
        std::vector<FoundBand> bands = findBands(image.detail, whites, inDetail(*place, image));
        if (bands.size() < kLeastBands) continue;
        body = &*place;
        analysis.bands = std::move(bands);
    }
    cv::Point2f corners[4];
    body->points(corners);
    for (const cv::Point2f& corner : corners) result.body.push_back(inPhoto(corner, image.scale));
    const double bodyLength = body->size.width * image.scale;  // in photo pixels
    const std::vector<FoundBand>& found = analysis.bands;
    std::vector<BandColours> colours;
    for (const FoundBand& band : found) colours.push_back({band.colour, band.body});
    analysis.weighed = weighedFeatures(colours);
    std::vector<RenderedSighting> sightings;
    for (const RenderedLikelihoods& rendering :
         likeliestRenderings(model, colours, analysis.weighed, kRenderingsSummed)) {
        RenderedSighting sighting{{}, rendering.logWeight};
        for (std::size_t i = 0; i < found.size(); ++i) {
            sighting.bands.push_back({rendering.likelihoods[i], found[i].start, found[i].end});
        }
        sightings.push_back(std::move(sighting));
    }
    const std::vector<DecodedCode> codes = decodeBands(sightings, kReadingCount);
    if (codes.empty()) {
        result.error = kNoResistorFound;
        return analysis;
    }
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
            reading.bands.push_back(
                {inPhoto(band.centre, image.detailScale), (band.end - band.start) * bodyLength});
        }
        result.readings.push_back(std::move(reading));
    }
    return analysis;
}

}  // namespace barvohm::vision
