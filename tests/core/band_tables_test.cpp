/*
 * Checks the band tables for digits, multipliers and tolerances against each other and against
 * fixed expectations. Each table is a set of parallel arrays for fill, text colour and name, read
 * with one index, so the generic lambdas here walk all three tables in the same way. One part
 * proves that a colour looks and reads the same wherever it occurs, another that stored colours
 * turn into the expected plain RGB. The rest fixes the flag byte in the stored values and the
 * order of entries that named index constants rely on.
 */
#include "core/band_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>

namespace barvohm {
namespace {

struct BandEntry {
    ColourValue fill;
    ColourValue text;
    std::string_view name;
};

// Every entry of the three tables, keyed by fill colour: the same colour must carry the same text
// colour and name wherever it occurs.
TEST(BandTables, SameColourHasSameTextColourAndNameInEveryTable) {
    std::map<ColourValue, BandEntry> seen;
    const auto check = [&](const auto& fills, const auto& texts, const auto& names) {
        for (std::size_t i = 0; i < fills.size(); ++i) {
            const BandEntry entry{fills[i], texts[i], names[i]};
            // emplace leaves an existing entry alone and returns it, so the first occurrence of a
            // fill is the measure for all later ones.
            const auto [found, inserted] = seen.emplace(fills[i], entry);
            if (!inserted) {
                EXPECT_EQ(found->second.text, entry.text) << "fill " << std::hex << fills[i];
                EXPECT_EQ(found->second.name, entry.name) << "fill " << std::hex << fills[i];
            }
        }
    };
    check(CouleurChiffre, TexteChiffre, NomChiffre);
    check(CouleurMultipl, TexteMultipl, NomMultipl);
    check(CouleurToler, TexteToler, NomToler);
    // A fill mistyped in one table would pass the comparisons above as a new colour; this count is
    // what shows it, as a thirteenth.
    EXPECT_EQ(seen.size(), 12u) << "ten digit colours plus silver and gold";
}

struct SwatchCase {
    const char* band;
    // Stored with red in the lowest byte and a flag in the highest, while the shown values below
    // are 0xRRGGBB. Orange is 0x020080FF: FF is red, 80 green, 00 blue, so it shows as 0xFF8000.
    ColourValue fill;
    std::uint32_t shownFill;
    std::uint32_t shownText;
    std::string_view name;
};

class Swatches : public ::testing::TestWithParam<SwatchCase> {};

TEST_P(Swatches, ShowTheirPlainRgbAndName) {
    const SwatchCase& c = GetParam();
    EXPECT_EQ(displayedRgb(c.fill), c.shownFill);
    // Checks each place where the fill occurs; a table without it is passed over.
    const auto look = [&](const auto& fills, const auto& texts, const auto& names) {
        for (std::size_t i = 0; i < fills.size(); ++i) {
            if (fills[i] == c.fill) {
                EXPECT_EQ(displayedRgb(texts[i]), c.shownText) << i;
                EXPECT_EQ(names[i], c.name) << i;
            }
        }
    };
    look(CouleurChiffre, TexteChiffre, NomChiffre);
    look(CouleurMultipl, TexteMultipl, NomMultipl);
    look(CouleurToler, TexteToler, NomToler);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, Swatches,
    ::testing::Values(
        SwatchCase{"digit_3_palette_relative_orange", CouleurChiffre[3], 0xFF8000, 0x000000,
                   "oranžo"},
        SwatchCase{"multiplier_5_the_same_orange", CouleurMultipl[5], 0xFF8000, 0x000000, "oranžo"},
        SwatchCase{"silver", CouleurMultipl[0], 0xDDDDDD, 0x000000, "stříbr"},
        SwatchCase{"gold", CouleurToler[1], 0xDDC080, 0x000000, "zl"},
        SwatchCase{"brown", CouleurChiffre[1], 0x800000, 0xFFFFFF, " hnědá"},
        SwatchCase{"blue_is_drawn_cyan", CouleurChiffre[6], 0x00FFFF, 0x000000, "modr"},
        SwatchCase{"grey_carries_white_text", CouleurChiffre[8], 0x808080, 0xFFFFFF, "šedá"},
        SwatchCase{"white_carries_black_text", CouleurChiffre[9], 0xFFFFFF, 0x000000, " bílá"}),
    [](const auto& row) { return std::string(row.param.band); });

TEST(BandTables, PaletteRelativeColoursCarryTheFlagAndOthersDoNot) {
    const auto flagOf = [](ColourValue colour) { return colour >> 24; };
    EXPECT_EQ(CouleurChiffre[3], 0x020080FFu);
    EXPECT_EQ(CouleurMultipl[0], 0x02DDDDDDu);
    EXPECT_EQ(CouleurMultipl[1], 0x0280C0DDu);
    for (ColourValue colour : CouleurChiffre) {
        // Orange is the one digit colour with the flag, so 0x020080FF gives 2 and the others 0.
        EXPECT_EQ(flagOf(colour), colour == CouleurChiffre[3] ? 2u : 0u);
    }
}

// The constants are indices into the tables, so a row that is moved has to move its constant too.
TEST(BandTables, ToleranceRunsInColourCodeOrder) {
    EXPECT_EQ(ItemsToler[kToleranceFivePercent], "5 %");
    EXPECT_EQ(ItemsToler[kToleranceOnePercent], "1 %");
    EXPECT_EQ(ItemsToler[kToleranceTwoPercent], "2 %");
    EXPECT_EQ(NomToler[kToleranceOnePercent], " hnědá");
    EXPECT_EQ(NomToler[kToleranceTwoPercent], " rudá");
    EXPECT_EQ(ItemsMultipl[kMultiplierOne], "x 1");
}

}  // namespace
}  // namespace barvohm
