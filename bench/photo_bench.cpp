// The photo reader on one core, from the encoded JPEG to the readings: a 2-megapixel photo and a
// 12-megapixel phone photo of a drawn resistor.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>

#include "rendered_resistor.h"
#include "vision/photo_reading.h"

namespace {

void readPhoto(benchmark::State& state) {
    cv::setNumThreads(1);
    barvohm::testing::ResistorDrawing drawing;
    drawing.colours = {"yellow", "violet", "red", "gold"};
    drawing.angleDegrees = 25;
    drawing.width = static_cast<int>(state.range(0));
    drawing.height = static_cast<int>(state.range(1));
    drawing.bodyShare = 0.2;
    const auto photo = barvohm::testing::renderResistor(drawing, ".jpg");
    for (auto _ : state) {
        auto result = barvohm::vision::readPhoto(photo.encoded);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(readPhoto)->Args({1632, 1224})->Args({4000, 3000})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
