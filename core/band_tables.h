// The colour code's fixed vocabulary: for every band kind, the swatch fill, the text colour drawn
// on the swatch, the Czech colour name and the selector's item text, indexed by band position.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace barvohm {

// A platform colour value laid out as 0x00BBGGRR; orange, silver and gold carry 0x02 in the high
// byte (palette-relative), which shows as the plain RGB value on a true-colour display.
using ColourValue = std::uint32_t;

// The plain 0xRRGGBB value that a colour value shows on a true-colour display.
constexpr std::uint32_t displayedRgb(ColourValue colour) {
    const std::uint32_t red = colour & 0xFF;
    const std::uint32_t green = (colour >> 8) & 0xFF;
    const std::uint32_t blue = (colour >> 16) & 0xFF;
    return (red << 16) | (green << 8) | blue;
}

inline constexpr int kDigitCount = 10;
inline constexpr int kMultiplierCount = 10;
inline constexpr int kToleranceCount = 7;

// Positions named by their meaning.
inline constexpr int kMultiplierOne = 2;  // "x 1"
inline constexpr int kToleranceFivePercent = 1;
inline constexpr int kToleranceOnePercent = 2;
inline constexpr int kToleranceTwoPercent = 3;

extern const std::array<ColourValue, kDigitCount> CouleurChiffre;
extern const std::array<ColourValue, kDigitCount> TexteChiffre;
extern const std::array<std::string_view, kDigitCount> NomChiffre;

extern const std::array<ColourValue, kMultiplierCount> CouleurMultipl;
extern const std::array<ColourValue, kMultiplierCount> TexteMultipl;
extern const std::array<std::string_view, kMultiplierCount> NomMultipl;

extern const std::array<ColourValue, kToleranceCount> CouleurToler;
extern const std::array<ColourValue, kToleranceCount> TexteToler;
extern const std::array<std::string_view, kToleranceCount> NomToler;

// Item texts of the selectors: fixed texts with a decimal comma whatever the locale.
extern const std::array<std::string_view, kDigitCount> ItemsChiffre;
extern const std::array<std::string_view, kMultiplierCount> ItemsMultipl;
extern const std::array<std::string_view, kToleranceCount> ItemsToler;

// The multiplier and tolerance colours of IEC 60062 in full, for readers of a code that the
// window's selectors need not show: after violet the multipliers grey (x 100 M) and white
// (x 1 G), and the tolerances orange (0,05 %), yellow (0,02 %) and grey (0,01 %). The window's
// tables are their first entries, so that a position means the same on both.
inline constexpr int kIecMultiplierCount = 12;
inline constexpr int kIecToleranceCount = 10;

extern const std::array<std::string_view, kIecMultiplierCount> IecMultiplierNames;
extern const std::array<std::string_view, kIecMultiplierCount> IecMultiplierItems;
extern const std::array<std::string_view, kIecToleranceCount> IecToleranceNames;
extern const std::array<std::string_view, kIecToleranceCount> IecToleranceItems;

}  // namespace barvohm
