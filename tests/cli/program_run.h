// The command-line program run in this process, on strings for its standard streams.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/program.h"

namespace barvohm::cli::testing {

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// The arguments after the program's name.
inline ProgramRun runCli(const std::vector<std::string>& arguments, const std::string& input = {}) {
    std::vector<const char*> argv = {"barvohm-cli"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runProgram(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}

// The records of JSON Lines output, one a line.
inline std::vector<nlohmann::json> jsonRecords(const std::string& out) {
    std::istringstream lines(out);
    std::vector<nlohmann::json> records;
    for (std::string line; std::getline(lines, line);) {
        records.push_back(nlohmann::json::parse(line));
    }
    return records;
}

// A test name from the arguments: their letters and digits, each other run of bytes one "_".
inline std::string rowName(const std::vector<std::string>& arguments) {
    std::string name;
    for (const std::string& argument : arguments) {
        for (const char c : argument + ' ') {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
                name += c;
            } else if (!name.empty() && name.back() != '_') {
                name += '_';
            }
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

// One run of the program after "--separator ,", and the status and outputs it gives.
struct RunCase {
    // A run on its arguments alone.
    RunCase(std::vector<std::string> runArguments, int runStatus, std::string runOut,
            std::string runErr)
        : arguments(std::move(runArguments)),
          status(runStatus),
          out(std::move(runOut)),
          err(std::move(runErr)) {}
    // A run that reads standard input and writes nothing on standard error.
    RunCase(std::vector<std::string> runArguments, std::string runInput, int runStatus,
            std::string runOut)
        : arguments(std::move(runArguments)),
          input(std::move(runInput)),
          status(runStatus),
          out(std::move(runOut)) {}

    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

inline void PrintTo(const RunCase& c, std::ostream* out) {
    *out << rowName(c.arguments);
}

// The arguments' name, and the input's after "_lines_" when there is one.
inline std::string runName(const ::testing::TestParamInfo<RunCase>& row) {
    if (row.param.input.empty()) return rowName(row.param.arguments);
    return rowName(row.param.arguments) + "_lines_" + rowName({row.param.input});
}

// Tables of runs, instantiated beside each command's other tests (usage_test.cpp runs them).
class ProgramRuns : public ::testing::TestWithParam<RunCase> {};

}  // namespace barvohm::cli::testing
