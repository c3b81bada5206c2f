// bom FILE: the resistors of a bill of materials in CSV, one record a row in the file's order,
// then a summary: rows, read, not fitted, unknown, and not standard in the asked series.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "record_writer.h"

namespace CLI {
class App;
}  // namespace CLI

namespace barvohm::cli {

class BomCommand {
  public:
    explicit BomCommand(CLI::App& program);
    BomCommand(const BomCommand&) = delete;
    BomCommand& operator=(const BomCommand&) = delete;

    bool chosen() const;
    // The exit status: kRefused when a row's value is unknown or the file is no CSV text,
    // kUsageError when the file lacks a named column, kInputOutputError when it cannot be read.
    // FILE "-" is standard input.
    int run(Format format, char32_t decimalSeparator, std::istream& in, std::ostream& out,
            std::ostream& err) const;

  private:
    CLI::App* subcommand_;
    std::string file_;
    std::string valueColumn_ = "Value";
    std::string designatorColumn_;
    std::string seriesName_ = "E24";
};

}  // namespace barvohm::cli
