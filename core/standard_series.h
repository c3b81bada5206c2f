// The IEC 60063 preferred-value series, one decade each, times 100, each closed by 1000 (the next
// decade's first value), and the search for the nearest member. The window shows E6 to E96; E3
// and E192 complete the published set for other callers.
#pragma once

#include <algorithm>
#include <span>

#include "expects.h"

namespace barvohm {

enum class Serie { E6, E12, E24, E48, E96 };
inline constexpr int kSerieCount = 5;

extern const std::span<const int> SerieE3;
extern const std::span<const int> SerieE6;
extern const std::span<const int> SerieE12;
extern const std::span<const int> SerieE24;
extern const std::span<const int> SerieE48;
extern const std::span<const int> SerieE96;
extern const std::span<const int> SerieE192;

std::span<const int> serieTable(Serie serie);

// The entry nearest to a normalised digit value (100 to 999); at equal distances the upper one.
constexpr int nearestEntry(std::span<const int> table, int digits) {
    expects(digits >= 100 && digits < 1000, "normalised digits from 100 to 999");
    expects(!table.empty() && table.back() == 1000, "a series table closed by 1000");
    // The first entry not below the digits; the closing 1000 exceeds every normalised value, so
    // there always is one.
    const auto upper = std::lower_bound(table.begin(), table.end(), digits);
    if (upper != table.begin() && digits - upper[-1] < *upper - digits) return upper[-1];
    return *upper;
}

// The same, looked up in a table worked out once for each series.
int nearestEntry(Serie serie, int digits);

// Whether a value is a member of a series table in some decade: its significant digits, three at
// most, are an entry. 4700 is in E24, 4750 is not, 4701 is in none; 0 is in none.
bool isSeriesMember(std::span<const int> table, double ohms);

}  // namespace barvohm
