// The application object, named as the desktop knows the program.
#pragma once

#include <QApplication>

namespace barvohm {

class BarvohmApplication : public QApplication {
  public:
    BarvohmApplication(int& argc, char** argv);
};

}  // namespace barvohm
