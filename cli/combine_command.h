// combine TARGET: the combinations of up to three standard resistors nearest a target value.
#pragma once

#include <optional>
#include <string>

#include "calculation.h"
#include "command.h"

namespace barvohm::cli {

class CombineCommand final : public Command {
  public:
    explicit CombineCommand(CLI::App& program);

    std::string argument() const override { return target_; }
    void start(char32_t decimalSeparator) override;
    void evaluate(std::string_view input, Record& record) override;

  private:
    std::string shownValue(double ohms) const;

    std::string target_;
    std::string seriesName_ = "E24";
    int maxResistors_ = 3;
    bool seriesOnly_ = false;
    bool parallelOnly_ = false;
    char32_t separator_ = U'.';
    std::optional<Calculation> calculation_;
    const NamedSeries* series_ = nullptr;
};

}  // namespace barvohm::cli
