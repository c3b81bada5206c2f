// Barvohm: colour bands and ohms both ways, and the nearest standard values.
#include "application.h"
#include "tform1.h"

int main(int argc, char** argv) {
    barvohm::BarvohmApplication application(argc, argv);
    barvohm::TForm1 Form1;
    Form1.show();
    return application.exec();
}
