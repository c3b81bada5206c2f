// part TEXT: a value field of a parts list read to ohms, not fitted, or unknown with the reason.
#pragma once

#include <string>

#include "command.h"

namespace barvohm::cli {

class PartCommand final : public Command {
  public:
    explicit PartCommand(CLI::App& program);

    std::string argument() const override { return text_; }
    void start(char32_t decimalSeparator) override { separator_ = decimalSeparator; }
    void evaluate(std::string_view input, Record& record) override;

  private:
    std::string text_;
    char32_t separator_ = U'.';
};

}  // namespace barvohm::cli
