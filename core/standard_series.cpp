/*
 * Holds the preferred-value tables and answers two questions about them: which entry lies nearest
 * to a three-digit value, and whether a value in ohms is an entry in some decade. The arrays stay
 * local and are handed out as spans. The nearest entries for a Serie are worked out at compile
 * time with the header's span overload and then only looked up, while isSeriesMember scales its
 * value to three digits and searches the span it is given. Both searches need ascending tables.
 */
#include "standard_series.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace barvohm {
namespace {

// The published values, which differ in places from the geometric rule (270, 330, 470, 820 in
// E24, 920 in E192).
constexpr std::array kE3 = {100, 220, 470, 1000};
constexpr std::array kE6 = {100, 150, 220, 330, 470, 680, 1000};
// Every second entry of E24, as E6 is every second entry of this one.
constexpr std::array kE12 = {100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820, 1000};
constexpr std::array kE24 = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300, 330,
                             360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910, 1000};
// No extension of E24: 120 and 220 are in E24 but not here, where 121 and 226 stand.
constexpr std::array kE48 = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178,
                             187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301, 316, 332,
                             348, 365, 383, 402, 422, 442, 464, 487, 511, 536, 562, 590, 619,
                             649, 681, 715, 750, 787, 825, 866, 909, 953, 1000};
// An entry's index plus one is its EIA-96 number in core/smd_code.cpp, so adding, dropping or
// moving an entry would change what the printed codes mean.
constexpr std::array kE96 = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137,
                             140, 143, 147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191,
                             196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255, 261, 267,
                             274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374,
                             383, 392, 402, 412, 422, 432, 442, 453, 464, 475, 487, 499, 511, 523,
                             536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
                             750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976, 1000};
constexpr std::array kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988, 1000};

}  // namespace

// These spans view arrays that live as long as the program, so a copy of one stays valid.
const std::span<const int> SerieE3 = kE3;
const std::span<const int> SerieE6 = kE6;
const std::span<const int> SerieE12 = kE12;
const std::span<const int> SerieE24 = kE24;
const std::span<const int> SerieE48 = kE48;
const std::span<const int> SerieE96 = kE96;
const std::span<const int> SerieE192 = kE192;

std::span<const int> serieTable(Serie serie) {
    switch (serie) {
        case Serie::E6:
            return SerieE6;
        case Serie::E12:
            return SerieE12;
        case Serie::E24:
            return SerieE24;
        case Serie::E48:
            return SerieE48;
        case Serie::E96:
            return SerieE96;
    }
    // Reached only by a value outside the enumeration; the span form of nearestEntry rejects an
    // empty table.
    return {};
}

int nearestEntry(Serie serie, int digits) {
    // Both arguments become array indices below, so their ranges are checked first.
    expects(digits >= 100 && digits < 1000, "normalised digits from 100 to 999");
    expects(static_cast<int>(serie) >= 0 && static_cast<int>(serie) < kSerieCount,
            "one of the window's series");
    static constexpr auto kNearest = [] {
        // The order must follow the enumerators of Serie, which pick the row. The arrays are named
        // directly because the Serie spans are const but not constexpr, and so cannot be used in a
        // constant expression.
        constexpr std::span<const int> kTables[kSerieCount] = {kE6, kE12, kE24, kE48, kE96};
        std::array<std::array<short, 900>, kSerieCount> nearest{};
        for (std::size_t table = 0; table < kSerieCount; ++table) {
            for (int d = 100; d < 1000; ++d) {
                // The span argument selects the header's overload, not this function. For E12, 165
                // is as far from 150 as from 180 and stores 180; 999 stores 1000.
                nearest[table][static_cast<std::size_t>(d - 100)] =
                    static_cast<short>(nearestEntry(kTables[table], d));
            }
        }
        return nearest;
    }();
    return kNearest[static_cast<std::size_t>(serie)][static_cast<std::size_t>(digits - 100)];
}

bool isSeriesMember(std::span<const int> table, double ohms) {
    // The negated comparison refuses NaN as well as zero and negative values, none of which has a
    // usable logarithm.
    if (!(ohms > 0) || !std::isfinite(ohms)) return false;
    // The value scaled to 100 to 999, or to 1000 just below a decade; a decimal value read to the
    // nearest double lands within a few units of the last place of its digits.
    const int shift = static_cast<int>(std::floor(std::log10(ohms))) - 2;
    // 4700 has shift 1 and 0,47 has shift -3; both scale to 470.
    const long double scaled = ohms / std::pow(10.0L, shift);
    const long double digits = std::round(scaled);
    constexpr long double kRelativeSlack = 1e-9L;
    // 4701 scales to 470,1, and 0,1 is far beyond the slack of 4,7e-7, so a fourth significant
    // digit is refused.
    if (std::fabs(scaled - digits) > kRelativeSlack * digits) return false;
    // A value just below a decade rounds to 1000 and is looked up as 100, the next decade's first
    // entry.
    const int entry = digits >= 1000 ? static_cast<int>(digits) / 10 : static_cast<int>(digits);
    return std::binary_search(table.begin(), table.end(), entry);
}

}  // namespace barvohm
