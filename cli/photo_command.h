// photo FILE...: the colour codes read from photos of resistors, the most probable three each,
// through the photo reader's module, which only this command loads.
#pragma once

#include <CLI/App.hpp>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "record_writer.h"

namespace barvohm::cli {

class PhotoCommand {
  public:
    explicit PhotoCommand(CLI::App& program);
    PhotoCommand(const PhotoCommand&) = delete;
    PhotoCommand& operator=(const PhotoCommand&) = delete;

    bool chosen() const { return subcommand_->parsed(); }
    // A record for each file in order; FILE "-" reads the names one a line from standard input.
    // The exit status: kRefused when a photo was refused or could not be read, kInputOutputError
    // when the reader cannot be loaded or the output not written.
    int run(Format format, char32_t decimalSeparator, std::istream& in, std::ostream& out,
            std::ostream& err) const;

  private:
    CLI::App* subcommand_;
    std::vector<std::string> files_;
};

}  // namespace barvohm::cli
