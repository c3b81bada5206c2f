// The photo reader on one core, from the encoded JPEG to the readings: a 2-megapixel photo and a
// 12-megapixel phone photo of a drawn resistor; and the decoding of the most bands the finder
// keeps, of no clear colour, under as many renderings as the reader sums.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>

#include "rendered_resistor.h"
#include "vision/code_decoder.h"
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

void decodeUnclearBands(benchmark::State& state) {
    using barvohm::vision::RenderedSighting;
    std::vector<RenderedSighting> renderings;
    for (int r = 0; r < state.range(1); ++r) {
        RenderedSighting rendering{{}, -0.1 * r};
        for (int b = 0; b < state.range(0); ++b) {
            barvohm::vision::SeenBand band;
            band.likelihood.fill(1.0 / barvohm::kCodeColourCount);
            band.likelihood[static_cast<std::size_t>((b + r) % barvohm::kCodeColourCount)] = 0.5;
            band.start = 2 * b;
            band.end = 2 * b + 1;
            rendering.bands.push_back(band);
        }
        renderings.push_back(std::move(rendering));
    }
    for (auto _ : state) {
        auto codes = barvohm::vision::decodeBands(renderings, 3);
        benchmark::DoNotOptimize(codes);
    }
}
BENCHMARK(decodeUnclearBands)->Args({8, 20})->Args({5, 20})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
