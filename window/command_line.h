// The program's command line, answered before Qt starts: --help and --version need no display,
// and an argument the program does not know is refused rather than passed to Qt.
#pragma once

#include <optional>
#include <ostream>

namespace barvohm {

// The exit status when the arguments end the program without a window: 0 after printing the
// usage (--help) or the version (--version) to `out`, 1 when `out` cannot be written, 2 after
// refusing an unknown argument on `err`. Nothing when there is no argument: the window opens.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);

}  // namespace barvohm
