// The program's window in the palette that a dark desktop colour scheme gives it, for the
// README's picture of it, which scripts/screenshot.sh takes on its virtual display.
#include <QApplication>
#include <QPalette>
#include <iostream>
#include <optional>

#include "window/application.h"
#include "window/command_line.h"
#include "window/tform1.h"

int main(int argc, char** argv) {
    // --version as the program answers it: the virtual display's start reads the caption there.
    if (const std::optional<int> status =
            barvohm::answerCommandLine(argc, argv, std::cout, std::cerr)) {
        return *status;
    }
    barvohm::BarvohmApplication application(argc, argv);
    // Qt's palette made from a dark grey: light text on dark windows.
    QApplication::setPalette(QPalette(QColor(53, 53, 53)));
    barvohm::TForm1 Form1;
    Form1.show();
    return application.exec();
}
