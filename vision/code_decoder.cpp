#include "vision/code_decoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "core/band_tables.h"
#include "core/standard_series.h"

namespace barvohm::vision {
namespace {

// How much more usual the common case is than the other, as odds.
constexpr double kOffSeriesOdds = 0.05;          // a value outside the band count's usual series
constexpr double kBlackFirstOdds = 0.05;         // a code starting with black
constexpr double kNarrowToleranceGapOdds = 0.3;  // the gap before the tolerance band not the widest
constexpr double kDroppedBandOdds = 0.05;        // each seen band left out as a reflection or smear
// The digit and multiplier bands are printed evenly spaced: how far, as the logarithm of the ratio
// of their widest spacing to their narrowest, a reading's bands may stray from that at the usual
// odds, one standard deviation.
constexpr double kSpacingSpread = 0.25;
// The codes kept from each way of reading: enough for the values asked for to be complete.
constexpr std::size_t kKeptDigits = 12;
constexpr std::size_t kKeptMultipliers = 4;
constexpr std::size_t kKeptTolerances = 3;

// The commonness of each tolerance on a code of a band count, in the tolerance table's order
// (10 %, 5 %, 1 %, 2 %, 0,5 %, 0,25 %, 0,1 %): 4-band parts are mostly 5 % or 10 %, 5-band 1 %
// or 2 %; precision parts carry five bands, and hardly any 5-band part is 10 %.
using ToleranceOdds = std::array<double, kToleranceCount>;
constexpr ToleranceOdds kFourBandTolerance = {0.5, 1, 0.3, 0.3, 0.02, 0.02, 0.02};
constexpr ToleranceOdds kFiveBandTolerance = {0.02, 0.3, 1, 0.5, 0.2, 0.2, 0.2};

// The colour index of each position of a band table, from the Czech names the tables share.
template <std::size_t N>
std::array<int, N> colourIndices(const std::array<std::string_view, N>& names) {
    std::array<int, N> indices{};
    for (std::size_t position = 0; position < N; ++position) {
        const auto& colours = codeColours();
        const auto found = std::find_if(colours.begin(), colours.end(), [&](const NamedColour& c) {
            return c.czech == names[position];
        });
        if (found == colours.end()) throw std::logic_error("a band colour without a name");
        indices[position] = static_cast<int>(found - colours.begin());
    }
    return indices;
}

const std::array<int, kDigitCount>& digitColours() {
    static const auto indices = colourIndices(NomChiffre);
    return indices;
}
const std::array<int, kMultiplierCount>& multiplierColours() {
    static const auto indices = colourIndices(NomMultipl);
    return indices;
}
const std::array<int, kToleranceCount>& toleranceColours() {
    static const auto indices = colourIndices(NomToler);
    return indices;
}

struct Scored {
    int position;
    double weight;
};

// A band's weight for each position of a table, the most likely first.
template <std::size_t N>
std::vector<Scored> ranked(const SeenBand& band, const std::array<int, N>& colours,
                           std::span<const double> prior = {}) {
    std::vector<Scored> scores;
    for (std::size_t position = 0; position < N; ++position) {
        const double p = prior.empty() ? 1.0 : prior[position];
        scores.push_back({static_cast<int>(position),
                          p * band.likelihood[static_cast<std::size_t>(colours[position])]});
    }
    std::sort(scores.begin(), scores.end(),
              [](const Scored& a, const Scored& b) { return a.weight > b.weight; });
    return scores;
}

double total(std::span<const Scored> scores) {
    return std::accumulate(scores.begin(), scores.end(), 0.0,
                           [](double sum, const Scored& s) { return sum + s.weight; });
}

// One way of reading: which seen bands, in which order.
struct Reading {
    std::vector<std::size_t> order;  // first band first
    double prior;
};

// The odds that the tolerance band stands where this order puts it: the widest gap before it.
double gapOdds(std::span<const SeenBand> bands, std::span<const std::size_t> order) {
    const auto gap = [&](std::size_t i) {
        const SeenBand& a = bands[order[i]];
        const SeenBand& b = bands[order[i + 1]];
        return std::max(b.start - a.end, a.start - b.end);
    };
    const std::size_t last = order.size() - 2;
    for (std::size_t i = 0; i < last; ++i) {
        if (gap(i) > gap(last)) return kNarrowToleranceGapOdds;
    }
    return 1;
}

// The odds of the spacing of the digit and multiplier bands that this order reads: a band of
// dirt, shadow or cap among them spaces them unevenly.
double spacingOdds(std::span<const SeenBand> bands, std::span<const std::size_t> order) {
    const auto centre = [&](std::size_t i) {
        return (bands[order[i]].start + bands[order[i]].end) / 2;
    };
    double widest = 0;
    double narrowest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 2 < order.size(); ++i) {
        const double spacing = std::abs(centre(i + 1) - centre(i));
        widest = std::max(widest, spacing);
        narrowest = std::min(narrowest, spacing);
    }
    if (!(narrowest > 0)) return 0;
    const double stray = std::log(widest / narrowest) / kSpacingSpread;
    return std::exp(-0.5 * stray * stray);
}

std::vector<Reading> readings(std::span<const SeenBand> bands) {
    std::vector<Reading> all;
    const std::size_t n = bands.size();
    for (std::uint32_t subset = 0; subset < (1u << n); ++subset) {
        const int chosen = std::popcount(subset);
        if (chosen != 4 && chosen != 5) continue;
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < n; ++i) {
            if (subset & (1u << i)) order.push_back(i);
        }
        // A band left out weighs as a band of no colour in particular: its mean likelihood.
        double dropped = 1;
        for (std::size_t i = 0; i < n; ++i) {
            if (subset & (1u << i)) continue;
            const auto& l = bands[i].likelihood;
            dropped *= kDroppedBandOdds * std::accumulate(l.begin(), l.end(), 0.0) /
                       static_cast<double>(l.size());
        }
        for (int direction = 0; direction < 2; ++direction) {
            all.push_back({order, dropped * gapOdds(bands, order) * spacingOdds(bands, order)});
            std::reverse(order.begin(), order.end());
        }
    }
    return all;
}

double seriesOdds(const ColourCode& code) {
    const double ohms = static_cast<double>(valueOf(code).ohms());
    const std::span<const int> usual = code.bandCount == 4 ? SerieE24 : SerieE96;
    return isSeriesMember(usual, ohms) || isSeriesMember(SerieE24, ohms) ? 1 : kOffSeriesOdds;
}

// The series' odds of every digit string of a band count, worked out once: the membership
// depends on the digits only, a multiplier moves the decade.
std::span<const double> seriesOddsOfDigits(int bandCount) {
    static const auto table = [] {
        std::array<std::vector<double>, 2> odds;
        for (int count = 4; count <= 5; ++count) {
            const int strings = count == 4 ? 100 : 1000;
            for (int s = 0; s < strings; ++s) {
                const std::array<int, 3> digits =
                    count == 4 ? std::array<int, 3>{s / 10, s % 10, 0}
                               : std::array<int, 3>{s / 100, s / 10 % 10, s % 10};
                odds[static_cast<std::size_t>(count - 4)].push_back(
                    seriesOdds({count, digits, kMultiplierOne, 1, std::nullopt}));
            }
        }
        return odds;
    }();
    return table[static_cast<std::size_t>(bandCount - 4)];
}

// The codes of one reading with their weights, the heaviest first, and the reading's whole weight.
struct ReadingCodes {
    std::vector<DecodedCode> codes;
    double weight = 0;
};

ReadingCodes codesOf(std::span<const SeenBand> bands, const Reading& reading) {
    const int bandCount = static_cast<int>(reading.order.size());
    const std::size_t digitCount = static_cast<std::size_t>(bandCount - 2);
    const auto& tolerancePrior = bandCount == 4 ? kFourBandTolerance : kFiveBandTolerance;
    const auto multipliers = ranked(bands[reading.order[digitCount]], multiplierColours());
    const auto tolerances =
        ranked(bands[reading.order[digitCount + 1]], toleranceColours(), tolerancePrior);

    // Every digit string with its weight; the priors on digits depend on the digits alone.
    struct Digits {
        std::array<int, 3> digits;
        double weight;
    };
    std::vector<Digits> digitStrings;
    const std::span<const double> seriesOdds = seriesOddsOfDigits(bandCount);
    const int strings = static_cast<int>(seriesOdds.size());
    double digitTotal = 0;
    for (int s = 0; s < strings; ++s) {
        std::array<int, 3> digits{};
        int rest = s;
        double weight = 1;
        for (std::size_t i = digitCount; i-- > 0;) {
            digits[i] = rest % 10;
            rest /= 10;
            weight *= bands[reading.order[i]].likelihood[static_cast<std::size_t>(
                digitColours()[static_cast<std::size_t>(digits[i])])];
        }
        if (digits[0] == 0) weight *= kBlackFirstOdds;
        weight *= seriesOdds[static_cast<std::size_t>(s)];
        digitTotal += weight;
        digitStrings.push_back({digits, weight});
    }
    std::partial_sort(
        digitStrings.begin(), digitStrings.begin() + static_cast<std::ptrdiff_t>(kKeptDigits),
        digitStrings.end(), [](const Digits& a, const Digits& b) { return a.weight > b.weight; });

    ReadingCodes result;
    result.weight = reading.prior * digitTotal * total(multipliers) * total(tolerances);
    for (std::size_t d = 0; d < kKeptDigits; ++d) {
        for (std::size_t m = 0; m < kKeptMultipliers; ++m) {
            for (std::size_t t = 0; t < kKeptTolerances; ++t) {
                DecodedCode decoded;
                decoded.code = {bandCount, digitStrings[d].digits, multipliers[m].position,
                                tolerances[t].position, std::nullopt};
                decoded.probability = reading.prior * digitStrings[d].weight *
                                      multipliers[m].weight * tolerances[t].weight;
                decoded.seenBands = reading.order;
                for (std::size_t i = 0; i < digitCount; ++i) {
                    decoded.colours.push_back(
                        digitColours()[static_cast<std::size_t>(decoded.code.digits[i])]);
                }
                decoded.colours.push_back(
                    multiplierColours()[static_cast<std::size_t>(decoded.code.multiplier)]);
                decoded.colours.push_back(
                    toleranceColours()[static_cast<std::size_t>(*decoded.code.tolerance)]);
                decoded.ohms = valueOf(decoded.code).ohms();
                result.codes.push_back(std::move(decoded));
            }
        }
    }
    return result;
}

}  // namespace

std::vector<DecodedCode> decodeBands(std::span<const SeenBand> bands, std::size_t count) {
    const RenderedSighting sighting{{bands.begin(), bands.end()}, 0};
    return decodeBands(std::span(&sighting, 1), count);
}

std::vector<DecodedCode> decodeBands(std::span<const RenderedSighting> sightings,
                                     std::size_t count) {
    if (sightings.empty()) return {};
    const std::vector<SeenBand>& first = sightings.front().bands;
    if (first.size() > kMostSeenBands) throw std::invalid_argument("too many bands to decode");
    double heaviest = -std::numeric_limits<double>::infinity();
    for (const RenderedSighting& sighting : sightings) {
        const bool samePlaces =
            std::equal(first.begin(), first.end(), sighting.bands.begin(), sighting.bands.end(),
                       [](const SeenBand& a, const SeenBand& b) {
                           return a.start == b.start && a.end == b.end;
                       });
        if (!samePlaces) throw std::invalid_argument("renderings of different bands");
        if (!(sighting.logWeight < std::numeric_limits<double>::infinity()))
            throw std::invalid_argument("a rendering's weight that is not a number");
        heaviest = std::max(heaviest, sighting.logWeight);
    }
    if (!std::isfinite(heaviest)) return {};

    const std::vector<Reading> ways = readings(first);
    std::vector<DecodedCode> candidates;
    double whole = 0;
    for (const RenderedSighting& sighting : sightings) {
        const double weight = std::exp(sighting.logWeight - heaviest);
        for (const Reading& reading : ways) {
            ReadingCodes codes = codesOf(sighting.bands, reading);
            whole += weight * codes.weight;
            for (DecodedCode& code : codes.codes) {
                code.probability *= weight;
                candidates.push_back(std::move(code));
            }
        }
    }
    if (!(whole > 0)) return {};

    // One entry per value: the most probable code, carrying the sum of the value's codes.
    std::map<DecimalOhms, std::size_t, bool (*)(const DecimalOhms&, const DecimalOhms&)> byValue(
        [](const DecimalOhms& a, const DecimalOhms& b) {
            const DecimalOhms x = a.reduced();
            const DecimalOhms y = b.reduced();
            return std::tie(x.exponent, x.digits) < std::tie(y.exponent, y.digits);
        });
    std::vector<DecodedCode> values;
    for (DecodedCode& candidate : candidates) {
        candidate.probability /= whole;
        const auto [place, added] = byValue.try_emplace(valueOf(candidate.code), values.size());
        if (added) {
            values.push_back(candidate);
            continue;
        }
        DecodedCode& kept = values[place->second];
        const double sum = kept.probability + candidate.probability;
        if (candidate.probability > kept.probability) kept = candidate;
        kept.probability = sum;
    }
    std::sort(values.begin(), values.end(), [](const DecodedCode& a, const DecodedCode& b) {
        return a.probability > b.probability;
    });
    if (values.size() > count) values.resize(count);
    return values;
}

}  // namespace barvohm::vision
