// The whole program over given streams, for main, the tests, the benchmark and the fuzzer.
#pragma once

#include <istream>
#include <ostream>

namespace barvohm::cli {

// argv as main receives it; returns the exit status.
int runProgram(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err);

}  // namespace barvohm::cli
