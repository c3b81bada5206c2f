// The photo reader: finds a resistor's body in an encoded photo, its colour bands, and the most
// likely 4- and 5-band codes they read. Plain C++: the OpenCV it runs on stays inside the module.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace barvohm::vision {

// A point in photo pixels, origin top-left, the photo turned upright as its camera recorded.
struct PhotoPoint {
    double x = 0;
    double y = 0;
};

// Where a band is: its centre and its width along the body's axis.
struct BandPlace {
    PhotoPoint centre;
    double width = 0;
};

struct PhotoReading {
    int bandCount = 4;  // 4 or 5
    // The band selectors' positions in the order of barvohm::Selector (digits 1 to 3,
    // multiplier, tolerance); on 4 bands the third digit's position is 0, which the calculator
    // ignores there.
    std::vector<int> positions;
    std::vector<std::string> colours;  // English colour names, first band first
    long double ohms = 0;
    double probability = 0;        // 0..1; the readings of one photo sum to at most 1
    std::vector<BandPlace> bands;  // first band first
};

// The refusals, word for word.
inline constexpr const char* kNoResistorFound = "no resistor found";
inline constexpr const char* kNotAnImage = "not an image";
inline constexpr const char* kTooLarge = "too large";

struct PhotoResult {
    std::string error;                   // empty on success, else one of the refusals above
    std::vector<PhotoPoint> body;        // the body's outline (4 corners) when found
    std::vector<PhotoReading> readings;  // best first
};

// Reads an encoded image (JPEG, PNG, BMP...) held in memory.
PhotoResult readPhoto(std::span<const unsigned char> encoded);

}  // namespace barvohm::vision

// The loadable module's entry point, resolved by name.
extern "C" void barvohm_read_photo(const unsigned char* data, std::size_t size,
                                   barvohm::vision::PhotoResult* result);
