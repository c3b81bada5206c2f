// nearest VALUE: the nearest standard value in each asked series, as the window chooses them for
// the value on five bands, whose three digits the series with three-digit members need.
#pragma once

#include <optional>
#include <vector>

#include "calculation.h"
#include "command.h"

namespace barvohm::cli {

class NearestCommand final : public Command {
  public:
    explicit NearestCommand(CLI::App& program);

    std::string argument() const override { return text_; }
    void start(char32_t decimalSeparator) override;
    void evaluate(std::string_view input, Record& record) override;

  private:
    std::string text_;
    std::vector<std::string> seriesNames_;
    std::optional<Calculation> calculation_;
    std::vector<const NamedSeries*> series_;
};

}  // namespace barvohm::cli
