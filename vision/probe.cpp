// Reads photos and prints, one JSON line each, the bands' features and the readings, with the
// built-in colour model or one from a JSON file ({"mean": [[...] x12], "variance": [...]}), for
// the scripts that learn the model and measure the reader.
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "vision/photo_analysis.h"

namespace {

barvohm::vision::ColourModel modelFrom(const std::string& path) {
    std::ifstream file(path);
    const nlohmann::json json = nlohmann::json::parse(file);
    barvohm::vision::ColourModel model;
    model.mean = json.at("mean").get<decltype(model.mean)>();
    model.variance = json.at("variance").get<decltype(model.variance)>();
    return model;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    barvohm::vision::ColourModel model = barvohm::vision::builtInColourModel();
    if (args.size() >= 2 && args[0] == "--model") {
        model = modelFrom(args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    for (const std::string& path : args) {
        std::ifstream file(path, std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                               std::istreambuf_iterator<char>());
        const auto analysis = barvohm::vision::analysePhoto(bytes, model);
        nlohmann::json line = {{"file", path}, {"features", analysis.bandFeatures}};
        if (!analysis.result.error.empty()) line["error"] = analysis.result.error;
        nlohmann::json readings = nlohmann::json::array();
        for (const auto& reading : analysis.result.readings) {
            readings.push_back({{"ohms", static_cast<double>(reading.ohms)},
                                {"colours", reading.colours},
                                {"probability", reading.probability}});
        }
        line["readings"] = readings;
        std::cout << line.dump() << '\n';
    }
}
