// Writes the photo fuzzer's seeds into the folder given: small drawn resistors in each format the
// reader takes, so that the fuzzer starts from images that reach the bands.
#include <string>

#include "rendered_resistor.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string folder = argv[1];
    int n = 0;
    for (const char* extension : {".png", ".jpg", ".bmp"}) {
        for (double angle : {0.0, 40.0}) {
            barvohm::testing::ResistorDrawing drawing;
            drawing.colours = {"yellow", "violet", "red", "gold"};
            drawing.angleDegrees = angle;
            drawing.width = 160;
            drawing.height = 120;
            barvohm::testing::writePhoto(barvohm::testing::renderResistor(drawing, extension),
                                         folder + "/seed" + std::to_string(n++) + extension);
        }
    }
}
