// A resistor drawn as a photo of one: a body with rounded caps, its bands, grey leads on a
// light background, turned to any angle and encoded; for the photo reader's tests, the benchmark
// and the fuzzer's seeds.
#pragma once

#include <string>
#include <vector>

namespace barvohm::testing {

struct ResistorDrawing {
    std::vector<std::string> colours;  // English names, first band first: 4 or 5 of them
    double angleDegrees = 0;           // the first band's end turned this way from the left
    int width = 640;
    int height = 480;
    double bodyShare = 0.35;  // the body's length as a share of the picture's width
    bool paleBody = false;    // nearly white, as on some power resistors, instead of beige
};

struct RenderedPhoto {
    std::vector<unsigned char> encoded;  // PNG unless asked otherwise
    // The bands' centres in the picture, first band first.
    std::vector<std::pair<double, double>> bandCentres;
    double bodyLength = 0;  // the drawn body's, caps included, in pixels
    double bodyThickness = 0;
};

// `extension` picks the encoding: ".png", ".jpg", ".bmp".
RenderedPhoto renderResistor(const ResistorDrawing& drawing, const std::string& extension = ".png");

// Writes the encoded photo to the file; throws std::runtime_error when it cannot.
void writePhoto(const RenderedPhoto& photo, const std::string& path);

}  // namespace barvohm::testing
