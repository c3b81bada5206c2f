// value TEXT: the bands that the window's OK action sets for a typed value, and what it shows; or
// with --smd the SMD codes of the value.
#pragma once

#include <optional>

#include "calculation.h"
#include "command.h"

namespace barvohm::cli {

class ValueCommand final : public Command {
  public:
    explicit ValueCommand(CLI::App& program);

    std::string argument() const override { return text_; }
    void start(char32_t decimalSeparator) override;
    void evaluate(std::string_view input, Record& record) override;

  private:
    void evaluateSmd(std::string_view input, Record& record);

    std::string text_;
    bool smd_ = false;
    char32_t separator_ = U'.';
    int bandCount_ = 0;  // 0: the window's start state
    std::string tolerance_;
    std::optional<Calculation> calculation_;
    std::vector<const NamedSeries*> series_ = windowSeries();
};

}  // namespace barvohm::cli
