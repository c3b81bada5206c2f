// Writes a resistor drawn as a photo of one, as the photo reader's tests draw it, for the README's
// picture of the photo dialog (scripts/screenshot.sh).
// Usage: render_resistor FILE ANGLE COLOUR...   (FILE's extension picks the encoding)
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "rendered_resistor.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: render_resistor FILE ANGLE COLOUR...\n";
        return 2;
    }
    try {
        const std::string file = argv[1];
        const std::string::size_type dot = file.find_last_of('.');
        if (dot == std::string::npos) throw std::invalid_argument("FILE needs an extension");
        barvohm::testing::ResistorDrawing drawing;
        drawing.angleDegrees = std::stod(argv[2]);
        drawing.colours.assign(argv + 3, argv + argc);
        barvohm::testing::writePhoto(barvohm::testing::renderResistor(drawing, file.substr(dot)),
                                     file);
    } catch (const std::exception& error) {
        std::cerr << "render_resistor: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
