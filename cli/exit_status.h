// The program's exit statuses.
#pragma once

namespace barvohm::cli {

inline constexpr int kSuccess = 0;
inline constexpr int kRefused = 1;     // an input was refused
inline constexpr int kUsageError = 2;  // the command line was not understood
inline constexpr int kInputOutputError = 3;
inline constexpr int kInternalError = 4;  // a fault of the program, reported in one line

}  // namespace barvohm::cli
