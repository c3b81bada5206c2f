// Barvohm: colour bands and ohms both ways, and the nearest standard values.
#include <iostream>
#include <optional>

#include "application.h"
#include "command_line.h"
#include "tform1.h"

int main(int argc, char** argv) {
    // Before the application object, which would need a display and take Qt's own options.
    if (const std::optional<int> status =
            barvohm::answerCommandLine(argc, argv, std::cout, std::cerr)) {
        return *status;
    }

    barvohm::BarvohmApplication application(argc, argv);
    barvohm::TForm1 Form1;
    Form1.show();
    return application.exec();
}
