// One subcommand of the program. It registers its arguments with the parser, and gives the record
// of one input: its argument on the command line, or one line of standard input in batch mode.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "record.h"

// The argument parser's types, which only the files that register or parse arguments include.
namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace barvohm::cli {

class Command {
  public:
    explicit Command(CLI::App* subcommand) : subcommand_(subcommand) {}
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    bool chosen() const;
    // The input as given on the command line; "-" asks for one input per line.
    virtual std::string argument() const = 0;
    // Once, after the arguments are parsed and before the first input.
    virtual void start(char32_t decimalSeparator) = 0;
    // Fills a cleared record.
    virtual void evaluate(std::string_view input, Record& record) = 0;

  protected:
    CLI::App& subcommand() { return *subcommand_; }
    // --bands with one of the counts, which stays 0 when not given.
    CLI::Option* addBandCountOption(int& bandCount, const std::string& description,
                                    const std::vector<int>& counts = {4, 5});

  private:
    CLI::App* subcommand_;
};

}  // namespace barvohm::cli
