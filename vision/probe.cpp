// Reads photos and prints, one JSON line each, the bands' features and spans, whether only their
// own colours are weighed (on a painted body), and the readings, with the built-in colour model or
// one from a JSON file ({"mean": [[...] x12], "variance": [...], "temperature": T, "floorShare":
// F}), for the scripts that learn the model and measure the reader; with --draw DIR, each photo
// with what was found drawn on it, into DIR.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "vision/photo_analysis.h"

namespace {

barvohm::vision::ColourModel modelFrom(const std::string& path) {
    std::ifstream file(path);
    const nlohmann::json json = nlohmann::json::parse(file);
    barvohm::vision::ColourModel model;
    model.mean = json.at("mean").get<decltype(model.mean)>();
    model.variance = json.at("variance").get<decltype(model.variance)>();
    model.temperature = json.at("temperature").get<double>();
    model.floorShare = json.at("floorShare").get<double>();
    return model;
}

// The photo with the body's outline and the best reading's bands drawn on it.
void draw(const std::vector<unsigned char>& bytes, const barvohm::vision::PhotoResult& result,
          const std::string& path) {
    if (bytes.empty()) return;
    cv::Mat photo = cv::imdecode(bytes, cv::IMREAD_COLOR);
    if (photo.empty()) return;
    const int line = std::max(1, std::max(photo.cols, photo.rows) / 400);
    std::vector<cv::Point> outline;
    for (const auto& corner : result.body) {
        outline.emplace_back(static_cast<int>(corner.x), static_cast<int>(corner.y));
    }
    if (!outline.empty()) cv::polylines(photo, outline, true, cv::Scalar(0, 255, 0), line);
    if (!result.readings.empty()) {
        const auto& best = result.readings.front();
        for (std::size_t i = 0; i < best.bands.size(); ++i) {
            const auto& band = best.bands[i];
            const cv::Point centre(static_cast<int>(band.centre.x),
                                   static_cast<int>(band.centre.y));
            cv::circle(photo, centre, std::max(2, static_cast<int>(band.width / 2)),
                       cv::Scalar(255, 0, 255), line);
            cv::putText(photo, std::to_string(i + 1), centre + cv::Point(0, -3 * line),
                        cv::FONT_HERSHEY_SIMPLEX, 0.4 * line, cv::Scalar(255, 0, 255), line);
        }
    }
    cv::imwrite(path, photo);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    barvohm::vision::ColourModel model = barvohm::vision::builtInColourModel();
    if (args.size() >= 2 && args[0] == "--model") {
        model = modelFrom(args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    std::string drawings;
    if (args.size() >= 2 && args[0] == "--draw") {
        drawings = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    for (const std::string& path : args) {
        std::ifstream file(path, std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                               std::istreambuf_iterator<char>());
        const auto analysis = barvohm::vision::analysePhoto(bytes, model);
        nlohmann::json features = nlohmann::json::array();
        nlohmann::json spans = nlohmann::json::array();
        for (const auto& band : analysis.bands) {
            features.push_back(
                barvohm::vision::bandFeatures(barvohm::vision::colourOfLab(band.colour),
                                              barvohm::vision::colourOfLab(band.body)));
            spans.push_back({band.start, band.end});
        }
        nlohmann::json line = {
            {"file", path},
            {"features", features},
            {"spans", spans},
            {"bandOnly", analysis.weighed == barvohm::vision::WeighedFeatures::kBandOnly}};
        if (!analysis.result.error.empty()) line["error"] = analysis.result.error;
        nlohmann::json readings = nlohmann::json::array();
        for (const auto& reading : analysis.result.readings) {
            readings.push_back({{"ohms", static_cast<double>(reading.ohms)},
                                {"colours", reading.colours},
                                {"probability", reading.probability}});
        }
        line["readings"] = readings;
        if (!drawings.empty()) {
            draw(bytes, analysis.result,
                 drawings + "/" + path.substr(path.find_last_of('/') + 1) + ".png");
        }
        std::cout << line.dump() << '\n';
    }
}
