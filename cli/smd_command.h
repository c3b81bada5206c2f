// smd CODE: the value of an SMD resistor code, and the codes of a value for value --smd.
#pragma once

#include "command.h"
#include "core/decimal_ohms.h"

namespace barvohm::cli {

class SmdCommand final : public Command {
  public:
    explicit SmdCommand(CLI::App& program);

    std::string argument() const override { return code_; }
    void start(char32_t decimalSeparator) override { separator_ = decimalSeparator; }
    void evaluate(std::string_view input, Record& record) override;

  private:
    std::string code_;
    char32_t separator_ = U'.';
};

// The 3-digit, 4-digit and EIA-96 codes of the value, or why each kind has none.
void addSmdCodes(DecimalOhms value, Record& record);

}  // namespace barvohm::cli
