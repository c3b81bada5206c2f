// One subcommand of the program. It registers its arguments with the parser, and gives the record
// of one input: its argument on the command line, or one line of standard input in batch mode.
#pragma once

#include <CLI/App.hpp>
#include <string>
#include <string_view>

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
    // --bands 4|5, which stays 0 when not given.
    void addBandCountOption(int& bandCount, const std::string& description) {
        subcommand_->add_option("--bands", bandCount, description)->check(CLI::IsMember({4, 5}));
    }

  private:
    CLI::App* subcommand_;
};

}  // namespace barvohm::cli
