// bands C1 C2 [C3] MULT [TOL [TC]]: what the window shows for the bands of a resistor; three
// bands are its 4-band code without the tolerance band, six its 5-band code with the temperature
// coefficient.
#pragma once

#include <optional>
#include <vector>

#include "calculation.h"
#include "command.h"

namespace barvohm::cli {

class BandsCommand final : public Command {
  public:
    explicit BandsCommand(CLI::App& program);

    std::string argument() const override;
    void start(char32_t decimalSeparator) override;
    void evaluate(std::string_view input, Record& record) override;

  private:
    std::vector<std::string> colours_;
    int bandCount_ = 0;  // 0: told by the number of colours
    std::optional<Calculation> calculation_;
    std::vector<const NamedSeries*> series_ = windowSeries();
    std::vector<std::string_view> words_;
};

}  // namespace barvohm::cli
