// The application object: catches an error that escapes an event handler and reports it, so that
// the program goes on with the state it had.
#pragma once

#include <QApplication>

namespace barvohm {

class BarvohmApplication : public QApplication {
  public:
    BarvohmApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace barvohm
