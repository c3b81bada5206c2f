// Writes a drawn resistor as a JPEG photo: draw_resistor OUT ANGLE COLOUR...
#include <fstream>
#include <string>

#include "rendered_resistor.h"

// Renders the resistor at a fixed size and body share and writes the encoded bytes, returning 1 if
// the writing failed.
int main(int argc, char** argv) {
    // Seven counts the program's name, OUT, ANGLE and at least four colours.
    if (argc < 7) return 2;
    barvohm::testing::ResistorDrawing drawing;
    drawing.angleDegrees = std::stod(argv[2]);
    drawing.colours.assign(argv + 3, argv + argc);
    drawing.width = 960;
    drawing.height = 540;
    drawing.bodyShare = 0.3;
    const auto photo = barvohm::testing::renderResistor(drawing, ".jpg");
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(photo.encoded.data()),
              static_cast<std::streamsize>(photo.encoded.size()));
    return out ? 0 : 1;
}
