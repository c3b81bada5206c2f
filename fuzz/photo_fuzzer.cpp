// Bytes through the photo reader's entry. After every input the result is a refusal in one of
// its three words with nothing else, or one to three readings whose probabilities are ranked and
// sum to 1 at most, each with as many colours and band places as its band count.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <opencv2/core.hpp>
#include <string>

#include "vision/photo_reading.h"

namespace {

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "photo reader: %s\n", why);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace barvohm::vision;
    cv::setNumThreads(1);
    barvohm_read_photo(data, size, nullptr);  // nowhere to write: ignored
    PhotoResult result;
    barvohm_read_photo(data, size, &result);
    if (!result.error.empty()) {
        if (result.error != kNotAnImage && result.error != kTooLarge &&
            result.error != kNoResistorFound) {
            fail("an unknown refusal");
        }
        if (!result.readings.empty()) fail("a refusal with readings");
        return 0;
    }
    if (result.readings.empty() || result.readings.size() > 3) fail("not one to three readings");
    if (result.body.size() != 4) fail("a body without four corners");
    double sum = 0;
    double previous = 1;
    for (const PhotoReading& reading : result.readings) {
        const auto bands = static_cast<std::size_t>(reading.bandCount);
        if (bands != 4 && bands != 5) fail("a band count other than 4 or 5");
        if (reading.colours.size() != bands || reading.bands.size() != bands) {
            fail("colours or places that do not match the band count");
        }
        if (reading.positions.size() != 5) fail("not five selector positions");
        if (!(reading.probability >= 0) || reading.probability > previous) {
            fail("probabilities out of order");
        }
        if (!(reading.ohms >= 0)) fail("a negative value");
        previous = reading.probability;
        sum += reading.probability;
    }
    if (sum > 1 + 1e-9) fail("probabilities that sum above 1");
    return 0;
}
