// The preferred-value series that the program offers by name: the window's five and E3 and E192.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/calculator_view.h"
#include "core/standard_series.h"

namespace barvohm::cli {

struct NamedSeries {
    std::string_view name;
    std::span<const int> table;
    std::optional<Caption> caption;  // the window's label of the series, if it shows one
    // The window's series whose click sets the bands of this one's members: E3's two digits as
    // E6's, E192's three as E96's.
    Serie bandsAs;
};

// In ascending order of their number of members.
std::span<const NamedSeries> allSeries();

// The window's five.
std::vector<const NamedSeries*> windowSeries();

const NamedSeries* findSeries(std::string_view name);

}  // namespace barvohm::cli
