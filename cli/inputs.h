// A command run over its input: the argument, or in batch mode each line of the input stream in
// turn, one record written per input in the same order.
#pragma once

#include <istream>
#include <ostream>

#include "command.h"
#include "record_writer.h"

namespace barvohm::cli {

// The exit status: kRefused when any input was refused or its value field unknown,
// kInputOutputError when a stream failed.
// Lines end at "\n", a "\r" before it belongs to the line ending, and a last line without "\n"
// counts; a refused text record of a single input goes to `err` instead of `out`.
int runInputs(Command& command, Format format, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace barvohm::cli
