// One subcommand of the program. It registers its arguments with the parser, and gives the record
// of one input: its argument on the command line, or one line of standard input in batch mode.
#pragma once

#include <CLI/App.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "record.h"

namespace barvohm::cli {

class Command {
  public:
    explicit Command(CLI::App* subcommand) : subcommand_(subcommand) {}
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    bool chosen() const { return subcommand_->parsed(); }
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
                                    const std::vector<int>& counts = {4, 5}) {
        return subcommand_->add_option("--bands", bandCount, description)
            ->check(CLI::IsMember(counts));
    }

  private:
    CLI::App* subcommand_;
};

}  // namespace barvohm::cli
