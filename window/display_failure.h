// Qt ends the program with a fatal message of several lines, and a core dump, when its platform
// plugin finds no display to connect to. While an object of this class lives, that failure is told
// in one line that says how to run the program on a virtual display, and the program ends with
// status 1; Qt's other messages wait and go to the message handler before it once the object ends.
#pragma once

#include <QtGlobal>

namespace barvohm {

class DisplayFailureReport {
  public:
    DisplayFailureReport();
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport&) = delete;
    DisplayFailureReport& operator=(const DisplayFailureReport&) = delete;
};

// The line, without its end of line.
inline constexpr char kNoDisplayMessage[] =
    "barvohm: the window needs a display and none answers (DISPLAY, WAYLAND_DISPLAY); on a "
    "virtual display: xvfb-run barvohm";

}  // namespace barvohm
