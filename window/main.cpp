// Barvohm: colour bands and ohms both ways, and the nearest standard values.
#include <iostream>
#include <memory>
#include <optional>

#include "application.h"
#include "command_line.h"
#include "display_failure.h"
#include "instance_slot.h"
#include "tform1.h"

int main(int argc, char** argv) {
    // Before the application object, which would need a display and take Qt's own options.
    if (const std::optional<int> status =
            barvohm::answerCommandLine(argc, argv, std::cout, std::cerr)) {
        return *status;
    }

    barvohm::goWithoutAnUnnamedSessionBus();
    std::unique_ptr<barvohm::BarvohmApplication> application;
    {
        const barvohm::DisplayFailureReport report;
        application = std::make_unique<barvohm::BarvohmApplication>(argc, argv);
    }
    const barvohm::InstanceSlot slot(barvohm::instanceSlotDirectory());
    barvohm::TForm1 Form1;
    Form1.cascade(slot.number());
    Form1.show();
    return application->exec();
}
