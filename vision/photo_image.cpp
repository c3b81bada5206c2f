#include "vision/photo_image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "vision/image_header.h"
#include "vision/photo_reading.h"

namespace barvohm::vision {

std::variant<WorkingImage, std::string> workingImage(std::span<const unsigned char> encoded) {
    const std::optional<ImageSize> size = claimedSize(encoded);
    if (!size || size->width < 1 || size->height < 1) return std::string(kNotAnImage);
    if (encoded.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        size->width > kLongestSide || size->height > kLongestSide ||
        static_cast<double>(size->width) * static_cast<double>(size->height) > kMostPixels) {
        return std::string(kTooLarge);
    }
    // A JPEG decodes straight to a half, quarter or eighth of its size, much faster than whole.
    const std::int64_t longer = std::max(size->width, size->height);
    int reduction = 1;
    while (reduction < 8 && longer / (2 * reduction) >= kDetailSide) reduction *= 2;
    const int flags = reduction == 8   ? cv::IMREAD_REDUCED_COLOR_8
                      : reduction == 4 ? cv::IMREAD_REDUCED_COLOR_4
                      : reduction == 2 ? cv::IMREAD_REDUCED_COLOR_2
                                       : cv::IMREAD_COLOR;
    // The codecs read the buffer without writing to it.
    const cv::Mat bytes(1, static_cast<int>(encoded.size()), CV_8U,
                        const_cast<unsigned char*>(encoded.data()));
    cv::Mat decoded;
    try {
        decoded = cv::imdecode(bytes, flags);
    } catch (const cv::Exception&) {
        return std::string(kNotAnImage);
    }
    if (decoded.empty()) return std::string(kNotAnImage);
    // What was decoded is the photo at its claimed size over the reduction, turned upright as
    // its camera's orientation tag says, which may swap its sides: the scale follows from the
    // claim's longer side, which the decoder honoured.
    WorkingImage work;
    work.detail = decoded;
    const int decodedLonger = std::max(decoded.cols, decoded.rows);
    work.detailScale = static_cast<double>(longer) / decodedLonger;
    work.scale = work.detailScale;
    if (decodedLonger > kWorkingSide) {
        const double shrink = static_cast<double>(kWorkingSide) / decodedLonger;
        // A side that would round to nothing keeps one pixel: a strip one pixel high is a photo.
        const auto shrunk = [shrink](int side) {
            return std::max(1, static_cast<int>(std::lround(side * shrink)));
        };
        cv::resize(decoded, work.bgr, cv::Size(shrunk(decoded.cols), shrunk(decoded.rows)), 0, 0,
                   cv::INTER_AREA);
        work.scale /= shrink;
    } else {
        work.bgr = decoded;
    }
    return work;
}

}  // namespace barvohm::vision
