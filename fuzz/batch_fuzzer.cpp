// Standard input of barvohm-cli in batch mode, for value, bands, nearest and part. Input: one
// byte for the command, the output format and the separator, then the bytes of standard input.
// After every input: the run exits with 0 or 1 and says nothing on standard error; there is one
// record per line, in order; a JSON record parses and names its line; and a line's record is the
// one its own run gives.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/program.h"

namespace {

using nlohmann::json;

struct Run {
    int status;
    std::string out;
    std::string err;
};

Run run(const std::vector<std::string>& arguments, const std::string& input) {
    std::vector<const char*> argv = {"barvohm-cli"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        barvohm::cli::runProgram(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}

[[noreturn]] void fail(const std::string& input, const std::string& why) {
    std::fprintf(stderr, "standard input \"%s\": %s\n", input.c_str(), why.c_str());
    std::abort();
}

// Lines as the batch reads them: split at "\n", one "\r" before it dropped, a last line kept.
std::vector<std::string> linesOf(const std::string& input) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        std::string line = input.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    if (start != text.size()) parts.push_back(text.substr(start));
    return parts;
}

// Its own run's record, with the line as the argument, or as the words of the bands command.
std::string singleRecord(std::vector<std::string> arguments, const std::string& line) {
    if (arguments.back() == "bands") {
        // Split where a shell splits, at blanks and tabs.
        arguments.push_back("--");
        for (std::size_t start = line.find_first_not_of(" \t"); start != std::string::npos;) {
            const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
            arguments.push_back(line.substr(start, end - start));
            start = line.find_first_not_of(" \t", end);
        }
    } else {
        arguments.insert(arguments.end(), {"--", line});
    }
    return run(arguments, "").out;
}

constexpr const char* kCommands[] = {"value", "bands", "nearest", "part"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool asJson = data[0] & 1;
    std::vector<std::string> arguments = {"--separator", data[0] & 2 ? "," : "."};
    if (asJson) arguments.push_back("--json");
    arguments.push_back(kCommands[(data[0] >> 2) % std::size(kCommands)]);

    auto batch = arguments;
    batch.push_back("-");
    const Run result = run(batch, input);
    if (result.status != 0 && result.status != 1)
        fail(input, "exit status " + std::to_string(result.status));
    if (!result.err.empty()) fail(input, "a message on standard error: " + result.err);
    if (!result.out.empty() && result.out.back() != '\n') fail(input, "an unfinished last record");

    const std::vector<std::string> lines = linesOf(input);
    const std::vector<std::string> records = split(result.out);
    if (records.size() != lines.size()) fail(input, "not one record per line");
    for (std::size_t i = 0; i < lines.size() && asJson; ++i) {
        if (!json::accept(records[i])) fail(input, "a record that is not JSON: " + records[i]);
        json record = json::parse(records[i]);
        const std::string shown =
            json(lines[i]).dump(-1, ' ', false, json::error_handler_t::replace);
        if (record["input"] != json::parse(shown)) fail(input, "a record names another line");
        // Arguments hold no NUL byte, "-" as the argument reads standard input, and on the
        // command line no colour at all is a usage error.
        const bool bands = arguments.back() == "bands";
        const std::size_t first = lines[i].find_first_not_of(" \t");
        const std::string words =
            first == std::string::npos
                ? ""
                : lines[i].substr(first, lines[i].find_last_not_of(" \t") - first + 1);
        if (i >= 8 || lines[i].find('\0') != std::string::npos ||
            (bands ? words.empty() || words == "-" : lines[i] == "-")) {
            continue;
        }
        json single = json::parse(singleRecord(arguments, lines[i]));
        record.erase("input");
        single.erase("input");
        if (record != single)
            fail(input, "line " + std::to_string(i) + " differs from its own run");
    }
    return 0;
}
