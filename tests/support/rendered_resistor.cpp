#include "rendered_resistor.h"

#include <cmath>
#include <fstream>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <stdexcept>

#include "core/colour_names.h"
#include "vision/colour_model.h"

namespace barvohm::testing {
namespace {

// The colours painted: each band in the colour the reader's model expects of it, the body in the
// colour those expectations imply, so that a drawing tests where the reader looks and how it
// decodes; how well it tells colours apart is measured on photos (scripts/photo_accuracy.sh).
cv::Scalar bgrOfLab(double l, double a, double b) {
    cv::Mat lab(1, 1, CV_32FC3, cv::Scalar(l, a, b));
    cv::Mat bgr;
    cv::cvtColor(lab, bgr, cv::COLOR_Lab2BGR);
    const cv::Vec3f p = bgr.at<cv::Vec3f>(0, 0);
    return cv::Scalar(255 * p[0], 255 * p[1], 255 * p[2]);
}

cv::Scalar bandPaint(const std::string& name) {
    const auto& colours = codeColours();
    for (std::size_t c = 0; c < colours.size(); ++c) {
        if (colours[c].english != name) continue;
        const vision::Features& mean = vision::builtInColourModel().mean[c];
        return bgrOfLab(mean[0], mean[1], mean[2]);
    }
    throw std::invalid_argument("no such colour: " + name);
}

// The model's band colours less their differences from the body, averaged over the colours.
cv::Scalar bodyPaint() {
    cv::Vec3d sum(0, 0, 0);
    for (const vision::Features& mean : vision::builtInColourModel().mean) {
        sum += cv::Vec3d(mean[0] - mean[3], mean[1] - mean[4], mean[2] - mean[5]);
    }
    sum /= static_cast<double>(kCodeColourCount);
    return bgrOfLab(sum[0], sum[1], sum[2]);
}

const cv::Scalar kPaleBody(222, 228, 232);
const cv::Scalar kBackground(250, 250, 250);
const cv::Scalar kLead(150, 150, 150);

}  // namespace

RenderedPhoto renderResistor(const ResistorDrawing& drawing, const std::string& extension) {
    const std::size_t count = drawing.colours.size();
    if (count != 4 && count != 5) throw std::invalid_argument("4 or 5 bands");
    cv::Mat picture(drawing.height, drawing.width, CV_8UC3, kBackground);
    const cv::Point2d centre(drawing.width / 2.0, drawing.height / 2.0);
    const double length = drawing.bodyShare * drawing.width;
    const double thickness = length * 0.36;
    const double radians = drawing.angleDegrees * CV_PI / 180;
    const cv::Point2d axis(std::cos(radians), -std::sin(radians));  // picture rows run down
    const cv::Point2d across(-axis.y, axis.x);
    // Along the axis from the first band's end, as a share of the length.
    const auto at = [&](double share, double side = 0) {
        const cv::Point2d p = centre + axis * ((share - 0.5) * length) + across * side;
        return cv::Point(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    };
    const int lead = std::max(2, static_cast<int>(thickness / 10));
    cv::line(picture, at(-1.2), at(2.2), kLead, lead, cv::LINE_AA);
    // The body between the caps' centres, 0,1 and 0,9 of the length.
    const double barrel = length * 0.8;
    const cv::RotatedRect body(
        cv::Point2f(static_cast<float>(centre.x), static_cast<float>(centre.y)),
        cv::Size2f(static_cast<float>(barrel), static_cast<float>(thickness)),
        static_cast<float>(-drawing.angleDegrees));
    cv::Point2f corners[4];
    body.points(corners);
    std::vector<cv::Point> outline;
    for (const cv::Point2f& c : corners)
        outline.emplace_back(static_cast<int>(c.x), static_cast<int>(c.y));
    const cv::Scalar bodyColour = drawing.paleBody ? kPaleBody : bodyPaint();
    cv::fillConvexPoly(picture, outline, bodyColour, cv::LINE_AA);
    const int capRadius = static_cast<int>(thickness * 0.58);
    for (double end : {0.1, 0.9})
        cv::circle(picture, at(end), capRadius, bodyColour, cv::FILLED, cv::LINE_AA);

    const std::vector<double> places = count == 4 ? std::vector<double>{0.22, 0.34, 0.46, 0.76}
                                                  : std::vector<double>{0.2, 0.3, 0.4, 0.5, 0.78};
    const double bandWidth = 0.065 * length;
    RenderedPhoto result;
    result.bodyLength = barrel + 2 * capRadius;
    result.bodyThickness = thickness;
    for (std::size_t i = 0; i < count; ++i) {
        const cv::Scalar paint = bandPaint(drawing.colours[i]);
        const double half = thickness * 0.5;
        const double from = places[i] - bandWidth / length / 2;
        const double to = places[i] + bandWidth / length / 2;
        const std::vector<cv::Point> band = {at(from, -half), at(to, -half), at(to, half),
                                             at(from, half)};
        cv::fillConvexPoly(picture, band, paint, cv::LINE_AA);
        const cv::Point c = at(places[i]);
        result.bandCentres.emplace_back(c.x, c.y);
    }
    // A lamp's highlight along the body and a little sensor noise.
    cv::line(picture, at(0.15, -thickness * 0.2), at(0.85, -thickness * 0.2),
             cv::Scalar(235, 240, 245), std::max(1, static_cast<int>(thickness / 14)), cv::LINE_AA);
    cv::GaussianBlur(picture, picture, cv::Size(3, 3), 0);
    cv::Mat noisy;
    picture.convertTo(noisy, CV_16SC3);
    cv::Mat noise(picture.size(), CV_16SC3);
    cv::RNG random(12345);
    random.fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(3));
    noisy += noise;
    noisy.convertTo(picture, CV_8UC3);
    cv::imencode(extension, picture, result.encoded);
    return result;
}

void writePhoto(const RenderedPhoto& photo, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(photo.encoded.data()),
              static_cast<std::streamsize>(photo.encoded.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace barvohm::testing
