/*
 * Runs a command over one argument or over each line of a stream, and turns the outcome into an
 * exit status. In a batch a refused input is recorded and reading goes on, while a stream failure
 * ends the run.
 */
#include "inputs.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "exit_status.h"
#include "record_writer.h"

namespace barvohm::cli {
namespace {

bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

int streamFailure(std::ostream& err, const char* stream) {
    err << "barvohm-cli: " << stream;
    if (errno != 0) err << ": " << std::strerror(errno);
    err << '\n';
    return kInputOutputError;
}

int runBatch(Command& command, Format format, std::istream& in, std::ostream& out,
             std::ostream& err) {
    bool refused = false;
    RecordWriter writer(format);
    Record record;
    std::string line;
    // Cleared so that streamFailure() does not print the reason of an earlier, unrelated error.
    errno = 0;
    while (readLine(in, line)) {
        record.clear();
        record.input = line;
        command.evaluate(line, record);
        refused |= record.unread();
        writer.write(record, out);
        if (!out) return streamFailure(err, "cannot write the output");
    }
    // The loop ends at the end of the input and on a read error alike; bad() tells them apart.
    if (in.bad()) return streamFailure(err, "cannot read the input");
    if (!out.flush()) return streamFailure(err, "cannot write the output");
    return refused ? kRefused : kSuccess;
}

}  // namespace

int runInputs(Command& command, Format format, std::istream& in, std::ostream& out,
              std::ostream& err) {
    const std::string argument = command.argument();
    if (argument == "-") return runBatch(command, format, in, out, err);

    Record record;
    record.input = argument;
    command.evaluate(argument, record);
    errno = 0;
    if (record.refusal && format != Format::Json) {
        err << record.refusal->message << '\n';
    } else {
        RecordWriter(format).write(record, out);
    }
    // Buffered output may fail only when it is flushed, so the exit status waits for that.
    if (!out.flush()) return streamFailure(err, "cannot write the output");
    return record.unread() ? kRefused : kSuccess;
}

}  // namespace barvohm::cli
