// The joint decoding of bands on likelihoods made up for the purpose: which code comes first in
// each direction and band count, and how the priors weigh without hiding a real reading.
#include "vision/code_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace barvohm::vision {
namespace {

int colourIndex(const std::string& name) {
    const auto& colours = codeColours();
    const auto found = std::find_if(colours.begin(), colours.end(),
                                    [&](const NamedColour& c) { return c.english == name; });
    return static_cast<int>(found - colours.begin());
}

// A band that looks like `name` with the given confidence, the rest spread over the others.
SeenBand band(const std::string& name, double start, double confidence = 0.9) {
    SeenBand seen;
    seen.likelihood.fill((1 - confidence) / (kCodeColourCount - 1));
    seen.likelihood[static_cast<std::size_t>(colourIndex(name))] = confidence;
    seen.start = start;
    seen.end = start + 1;
    return seen;
}

// Bands at the usual spacing: equal gaps, a wider gap before the tolerance band.
std::vector<SeenBand> laidOut(const std::vector<std::string>& colours, double confidence = 0.9) {
    std::vector<SeenBand> bands;
    double at = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (i + 1 == colours.size()) at += 3;
        bands.push_back(band(colours[i], at, confidence));
        at += 2;
    }
    return bands;
}

std::vector<std::string> names(const DecodedCode& code) {
    std::vector<std::string> result;
    for (int c : code.colours)
        result.emplace_back(codeColours()[static_cast<std::size_t>(c)].english);
    return result;
}

struct CodeCase {
    std::vector<std::string> colours;  // first band first
    long double ohms;
    bool reversed;  // seen from the tolerance band's end
};

class FirstReading : public ::testing::TestWithParam<CodeCase> {};

TEST_P(FirstReading, IsTheCodeOnTheBody) {
    const CodeCase& c = GetParam();
    std::vector<SeenBand> bands = laidOut(c.colours);
    if (c.reversed) {
        std::reverse(bands.begin(), bands.end());
        for (SeenBand& b : bands) std::tie(b.start, b.end) = std::pair(-b.end, -b.start);
    }
    const std::vector<DecodedCode> codes = decodeBands(bands, 3);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(names(codes[0]), c.colours);
    EXPECT_DOUBLE_EQ(static_cast<double>(codes[0].ohms), static_cast<double>(c.ohms));
    EXPECT_EQ(codes[0].code.bandCount, static_cast<int>(c.colours.size()));
    // The seen bands read first band first.
    std::vector<std::size_t> order(c.colours.size());
    std::iota(order.begin(), order.end(), 0);
    if (c.reversed) std::reverse(order.begin(), order.end());
    EXPECT_EQ(codes[0].seenBands, order);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FirstReading,
    ::testing::Values(CodeCase{{"yellow", "violet", "red", "gold"}, 4700, false},
                      CodeCase{{"yellow", "violet", "red", "gold"}, 4700, true},
                      CodeCase{{"brown", "black", "black", "brown", "brown"}, 1000, false},
                      CodeCase{{"brown", "black", "black", "brown", "brown"}, 1000, true},
                      CodeCase{{"blue", "grey", "silver", "gold"}, 0.68L, true},
                      CodeCase{{"red", "red", "violet", "black", "red"}, 227, false}));

// brown black black brown brown at the given band starts, 1 wide each.
std::vector<SeenBand> thousandOhmsAt(const std::vector<double>& starts) {
    std::vector<SeenBand> bands;
    const std::vector<std::string> colours = {"brown", "black", "black", "brown", "brown"};
    for (std::size_t i = 0; i < colours.size(); ++i) bands.push_back(band(colours[i], starts[i]));
    return bands;
}

TEST(Decoding, TheWiderGapDecidesBetweenTwoValidDirections) {
    // brown black black brown brown reads 1 kOhm one way and 110 Ohm the other; only the
    // spacing tells them apart.
    EXPECT_DOUBLE_EQ(static_cast<double>(decodeBands(thousandOhmsAt({0, 2, 4, 6, 11}), 1)[0].ohms),
                     1000);
    EXPECT_DOUBLE_EQ(static_cast<double>(decodeBands(thousandOhmsAt({0, 5, 7, 9, 11}), 1)[0].ohms),
                     110);
}

TEST(Decoding, TheSeriesPriorBreaksATieButNeverHidesAClearReading) {
    // The second band red or orange, equally: 4,2 K is no E24 value, 4,3 K is.
    std::vector<SeenBand> bands = laidOut({"yellow", "red", "red", "gold"});
    bands[1].likelihood[static_cast<std::size_t>(colourIndex("orange"))] =
        bands[1].likelihood[static_cast<std::size_t>(colourIndex("red"))];
    const auto tied = decodeBands(bands, 3);
    EXPECT_DOUBLE_EQ(static_cast<double>(tied[0].ohms), 4300);
    EXPECT_DOUBLE_EQ(static_cast<double>(tied[1].ohms), 4200);

    // A clear 4,2 K still reads 4,2 K.
    const auto clear = decodeBands(laidOut({"yellow", "red", "red", "gold"}), 3);
    EXPECT_DOUBLE_EQ(static_cast<double>(clear[0].ohms), 4200);
}

TEST(Decoding, APrecisionPartsToleranceIsUnusualOnFourBandsAndTenPerCentOnFive) {
    // The tolerance band looks thirty times more like the unusual colour than the usual one.
    const auto leaning = [](std::vector<std::string> colours, const std::string& unusual) {
        std::vector<SeenBand> bands = laidOut(colours);
        bands.back().likelihood[static_cast<std::size_t>(colourIndex(unusual))] = 0.9;
        bands.back().likelihood[static_cast<std::size_t>(colourIndex(colours.back()))] = 0.03;
        return names(decodeBands(bands, 1)[0]).back();
    };
    EXPECT_EQ(leaning({"yellow", "violet", "red", "gold"}, "blue"), "gold");
    EXPECT_EQ(leaning({"brown", "black", "black", "red", "brown"}, "silver"), "brown");
}

TEST(Decoding, ASpuriousBandIsLeftOut) {
    // A smear of no colour in particular just past the tolerance band, at the cap.
    std::vector<SeenBand> bands = laidOut({"yellow", "violet", "red", "gold"});
    SeenBand smear;
    smear.likelihood.fill(1.0 / kCodeColourCount);
    smear.start = bands.back().end + 0.4;
    smear.end = smear.start + 0.4;
    bands.push_back(smear);
    const auto codes = decodeBands(bands, 3);
    EXPECT_EQ(names(codes[0]), (std::vector<std::string>{"yellow", "violet", "red", "gold"}));
    EXPECT_EQ(codes[0].seenBands, (std::vector<std::size_t>{0, 1, 2, 3}));
}

TEST(Decoding, AClearBandSpacedUnlikeTheDigitsIsLeftOut) {
    // A brown shadow at the cap, close before the first band: read with the others, brown yellow
    // violet red gold would be 14,7 K, a value of its series, but its spacing is not a digit's.
    std::vector<SeenBand> bands = laidOut({"yellow", "violet", "red", "gold"});
    bands.insert(bands.begin(), band("brown", -0.5));
    bands.front().end = -0.1;
    const auto codes = decodeBands(bands, 3);
    EXPECT_EQ(names(codes[0]), (std::vector<std::string>{"yellow", "violet", "red", "gold"}));
    EXPECT_EQ(codes[0].seenBands, (std::vector<std::size_t>{1, 2, 3, 4}));
}

TEST(Decoding, ProbabilitiesAreRankedAndSumToOneAtMost) {
    std::vector<SeenBand> bands = laidOut({"brown", "black", "red", "gold"});
    for (SeenBand& b : bands) b.likelihood.fill(1);  // nothing known
    const auto codes = decodeBands(bands, 3);
    ASSERT_EQ(codes.size(), 3u);
    double sum = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_GT(codes[i].probability, 0);
        if (i > 0) {
            EXPECT_LE(codes[i].probability, codes[i - 1].probability);
        }
        sum += codes[i].probability;
    }
    EXPECT_LE(sum, 1);
    // Three values apart.
    EXPECT_NE(codes[0].ohms, codes[1].ohms);
    EXPECT_NE(codes[1].ohms, codes[2].ohms);
}

TEST(Decoding, AClearReadingStillShowsItsUnlikelyRunnersUp) {
    // Every band all but certain: the other values are each about ten thousand times less
    // probable, yet the user is shown them, and at their true weight, not left out as negligible.
    const auto codes = decodeBands(laidOut({"yellow", "violet", "red", "gold"}, 0.999), 3);
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_DOUBLE_EQ(static_cast<double>(codes[0].ohms), 4700);
    for (std::size_t i = 1; i < codes.size(); ++i) {
        EXPECT_GT(codes[i].probability / codes[0].probability, 1e-6) << i;
        EXPECT_LT(codes[i].probability / codes[0].probability, 1e-3) << i;
    }
}

TEST(Decoding, TooFewBandsReadNothing) {
    EXPECT_TRUE(decodeBands(laidOut({"yellow", "violet", "gold"}), 3).empty());
    EXPECT_TRUE(decodeBands(std::vector<SeenBand>{}, 3).empty());
    EXPECT_TRUE(decodeBands(std::vector<RenderedSighting>{}, 3).empty());
}

std::vector<RenderedSighting> sightingsOf(
    const std::vector<std::pair<std::vector<std::string>, double>>& colourWeights) {
    std::vector<RenderedSighting> sightings;
    for (const auto& [colours, weight] : colourWeights) {
        sightings.push_back({laidOut(colours), std::log(weight)});
    }
    return sightings;
}

TEST(RenderedDecoding, AValueSeveralRenderingsReadOutweighsOneOnlyTheLikeliestReads) {
    const std::vector<std::string> tensOfKilohms = {"yellow", "violet", "orange", "gold"};
    const auto codes = decodeBands(
        sightingsOf(
            {{{"yellow", "violet", "red", "gold"}, 1}, {tensOfKilohms, 0.7}, {tensOfKilohms, 0.7}}),
        3);
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(names(codes[0]), tensOfKilohms);
    EXPECT_DOUBLE_EQ(static_cast<double>(codes[1].ohms), 4700);
    // The two readings differ only in the multiplier, which no prior weighs.
    EXPECT_NEAR(codes[0].probability / codes[1].probability, 1.4, 1e-9);
}

TEST(RenderedDecoding, ARenderingOfNoWeightCountsForNothing) {
    const std::vector<std::string> fourKilohms = {"yellow", "violet", "red", "gold"};
    const auto one = decodeBands(laidOut(fourKilohms), 3);
    const auto two =
        decodeBands(sightingsOf({{fourKilohms, 1}, {{"red", "red", "red", "gold"}, 0}}), 3);
    ASSERT_EQ(two.size(), one.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(two[i].ohms, one[i].ohms);
        EXPECT_DOUBLE_EQ(two[i].probability, one[i].probability);
    }
    EXPECT_TRUE(decodeBands(sightingsOf({{fourKilohms, 0}}), 3).empty());
}

TEST(RenderedDecoding, ManyAlikeRenderingsReadAsOne) {
    // Five bands and a smear: every reading's codes are weighed, whatever their number.
    std::vector<SeenBand> bands = laidOut({"brown", "black", "black", "red", "brown"});
    bands.insert(bands.begin() + 2, band("orange", bands[1].end + 0.2, 0.3));
    const auto one = decodeBands(bands, 3);
    const std::vector<RenderedSighting> alike(20, RenderedSighting{bands, -3});
    const auto many = decodeBands(alike, 3);
    ASSERT_EQ(many.size(), one.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(names(many[i]), names(one[i]));
        EXPECT_EQ(many[i].seenBands, one[i].seenBands);
        EXPECT_NEAR(many[i].probability, one[i].probability, 1e-4);
    }
}

TEST(RenderedDecoding, RefusesRenderingsOfDifferentBandsOrWeightsNotNumbers) {
    auto moved = sightingsOf(
        {{{"yellow", "violet", "red", "gold"}, 1}, {{"yellow", "violet", "red", "gold"}, 1}});
    moved[1].bands[2].start += 0.5;
    EXPECT_THROW(decodeBands(moved, 3), std::invalid_argument);
    auto fewer =
        sightingsOf({{{"yellow", "violet", "red", "gold"}, 1}, {{"yellow", "violet", "red"}, 1}});
    EXPECT_THROW(decodeBands(fewer, 3), std::invalid_argument);
    for (const double weight : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        auto sightings = sightingsOf({{{"yellow", "violet", "red", "gold"}, 1}});
        sightings[0].logWeight = weight;
        EXPECT_THROW(decodeBands(sightings, 3), std::invalid_argument) << weight;
    }
}

TEST(RenderedDecoding, RefusesMoreBandsThanItWeighs) {
    EXPECT_THROW(decodeBands(laidOut(std::vector<std::string>(kMostSeenBands + 1, "red")), 3),
                 std::invalid_argument);
}

}  // namespace
}  // namespace barvohm::vision
