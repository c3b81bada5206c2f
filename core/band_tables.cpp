/*
 * Defines the parallel tables behind the selectors: for one band kind, the same position picks the
 * fill, the text colour, the name and the item text. A reordering must therefore be made in the
 * whole group. The window's multiplier and tolerance texts are cut from the longer IEC tables at
 * compile time, so they are ready before any dynamic initialisation runs and cannot drift from
 * them.
 */
#include "band_tables.h"

#include <algorithm>

namespace barvohm {
namespace {

// Colour values of the code, 0x00BBGGRR.
constexpr ColourValue kBlack = 0x00000000;
constexpr ColourValue kBrown = 0x00000080;
constexpr ColourValue kRed = 0x000000FF;
// The low byte is red: this value shows as #FF8000, with the 0x02 in the high byte left out of the
// colour.
constexpr ColourValue kOrange = 0x020080FF;
constexpr ColourValue kYellow = 0x0000FFFF;
constexpr ColourValue kGreen = 0x00008000;
constexpr ColourValue kBlue = 0x00FFFF00;  // drawn #00FFFF, as the code has always shown it
constexpr ColourValue kViolet = 0x00800080;
constexpr ColourValue kGrey = 0x00808080;
constexpr ColourValue kWhite = 0x00FFFFFF;
constexpr ColourValue kSilver = 0x02DDDDDD;
constexpr ColourValue kGold = 0x0280C0DD;

// The window's table: the first entries of the full one.
template <std::size_t Count, std::size_t FullCount>
constexpr std::array<std::string_view, Count> firstOf(
    const std::array<std::string_view, FullCount>& full) {
    // Stops the build if a window table were longer than its source, where the copy would read
    // past the end.
    static_assert(Count <= FullCount);
    std::array<std::string_view, Count> first{};
    std::copy_n(full.begin(), Count, first.begin());
    return first;
}

}  // namespace

// Ordered by rising power of ten, so position minus kMultiplierOne is the exponent: " rudá" at 4
// gives 2, which is x 100. The leading blanks are part of the texts and reach the caption, where
// they follow the blank of the joining comma.
constexpr std::array<std::string_view, kIecMultiplierCount> IecMultiplierNames = {
    "stříbr", "zl",   "čern", " hnědá", " rudá", "oranžo",
    "žlutá",  "zele", "modr", "fialov", "šedá",  " bílá"};
constexpr std::array<std::string_view, kIecMultiplierCount> IecMultiplierItems = {
    "x 0,01", "x 0,1",   "x 1",   "x 10",   "x 100",   "x 1 k",
    "x 10 k", "x 100 k", "x 1 M", "x 10 M", "x 100 M", "x 1 G"};
// Not sorted by size: 1 % stands before 2 %, and the window's seven come first. New entries belong
// at the end, since the window takes the leading ones and named positions such as
// kToleranceFivePercent count from the start.
constexpr std::array<std::string_view, kIecToleranceCount> IecToleranceNames = {
    "stříbr", "zl", " hnědá", " rudá", "zele", "modr", "fialov", "oranžo", "žlutá", "šedá"};
constexpr std::array<std::string_view, kIecToleranceCount> IecToleranceItems = {
    "10 %", "5 %", "1 %", "2 %", "0,5 %", "0,25 %", "0,1 %", "0,05 %", "0,02 %", "0,01 %"};

// Here the position is the digit itself, which the calculator uses directly in its arithmetic.
const std::array<ColourValue, kDigitCount> CouleurChiffre = {
    kBlack, kBrown, kRed, kOrange, kYellow, kGreen, kBlue, kViolet, kGrey, kWhite};
// Chosen by fill, and the same for a colour in the other two groups: red takes black text as a
// digit, a multiplier and a tolerance.
const std::array<ColourValue, kDigitCount> TexteChiffre = {kWhite, kWhite, kBlack, kBlack, kBlack,
                                                           kWhite, kBlack, kWhite, kWhite, kBlack};
const std::array<std::string_view, kDigitCount> NomChiffre = {
    "čern", " hnědá", " rudá", "oranžo", "žlutá", "zele", "modr", "fialov", "šedá", " bílá"};

// Silver and gold come first for the two fractions, which moves the digit colours up by two: red
// is position 2 as a digit and 4 as a multiplier.
const std::array<ColourValue, kMultiplierCount> CouleurMultipl = {
    kSilver, kGold, kBlack, kBrown, kRed, kOrange, kYellow, kGreen, kBlue, kViolet};
const std::array<ColourValue, kMultiplierCount> TexteMultipl = {
    kBlack, kBlack, kWhite, kWhite, kBlack, kBlack, kBlack, kWhite, kBlack, kWhite};
const std::array<std::string_view, kMultiplierCount> NomMultipl =
    firstOf<kMultiplierCount>(IecMultiplierNames);

// The colours must follow the order of IecToleranceNames, as the names below are its first seven:
// green at 4 goes with "zele" and 0,5 %.
const std::array<ColourValue, kToleranceCount> CouleurToler = {kSilver, kGold, kBrown, kRed,
                                                               kGreen,  kBlue, kViolet};
const std::array<ColourValue, kToleranceCount> TexteToler = {kBlack, kBlack, kWhite, kBlack,
                                                             kWhite, kBlack, kWhite};
const std::array<std::string_view, kToleranceCount> NomToler =
    firstOf<kToleranceCount>(IecToleranceNames);

const std::array<std::string_view, kDigitCount> ItemsChiffre = {"0", "1", "2", "3", "4",
                                                                "5", "6", "7", "8", "9"};
const std::array<std::string_view, kMultiplierCount> ItemsMultipl =
    firstOf<kMultiplierCount>(IecMultiplierItems);
const std::array<std::string_view, kToleranceCount> ItemsToler =
    firstOf<kToleranceCount>(IecToleranceItems);

}  // namespace barvohm
