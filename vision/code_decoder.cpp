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
// A code less probable than this is left out: it would move its value's probability by less.
constexpr double kNegligibleShare = 1e-6;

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

// One way of reading the bands under one rendering: its heaviest digit strings, multipliers and
// tolerances, each with its weight, and the whole weight of its codes.
struct ReadingScores {
    struct Digits {
        std::array<int, 3> digits;
        double weight;
    };
    const Reading* reading;
    std::vector<Digits> digits;
    std::vector<Scored> multipliers;
    std::vector<Scored> tolerances;
    double weight = 0;
};

ReadingScores scoresOf(std::span<const SeenBand> bands, const Reading& reading) {
    const int bandCount = static_cast<int>(reading.order.size());
    const std::size_t digitCount = static_cast<std::size_t>(bandCount - 2);
    const auto& tolerancePrior = bandCount == 4 ? kFourBandTolerance : kFiveBandTolerance;
    ReadingScores scores{
        &reading,
        {},
        ranked(bands[reading.order[digitCount]], multiplierColours()),
        ranked(bands[reading.order[digitCount + 1]], toleranceColours(), tolerancePrior)};

    // Every digit string with its weight; the priors on digits depend on the digits alone.
    const std::span<const double> seriesOdds = seriesOddsOfDigits(bandCount);
    const int strings = static_cast<int>(seriesOdds.size());
    std::array<std::array<double, kDigitCount>, 3> digitWeights{};  // of each band, each digit
    for (std::size_t i = 0; i < digitCount; ++i) {
        for (std::size_t digit = 0; digit < kDigitCount; ++digit) {
            digitWeights[i][digit] =
                bands[reading.order[i]].likelihood[static_cast<std::size_t>(digitColours()[digit])];
        }
    }
    scores.digits.reserve(static_cast<std::size_t>(strings));
    double digitTotal = 0;
    for (int s = 0; s < strings; ++s) {
        std::array<int, 3> digits{};
        int rest = s;
        double weight = 1;
        for (std::size_t i = digitCount; i-- > 0;) {
            digits[i] = rest % 10;
            rest /= 10;
            weight *= digitWeights[i][static_cast<std::size_t>(digits[i])];
        }
        if (digits[0] == 0) weight *= kBlackFirstOdds;
        weight *= seriesOdds[static_cast<std::size_t>(s)];
        digitTotal += weight;
        scores.digits.push_back({digits, weight});
    }
    const auto kept = scores.digits.begin() + static_cast<std::ptrdiff_t>(kKeptDigits);
    std::partial_sort(scores.digits.begin(), kept, scores.digits.end(),
                      [](const ReadingScores::Digits& a, const ReadingScores::Digits& b) {
                          return a.weight > b.weight;
                      });
    scores.digits.erase(kept, scores.digits.end());
    scores.weight =
        reading.prior * digitTotal * total(scores.multipliers) * total(scores.tolerances);
    return scores;
}

// A code of one reading, light, as a photo's renderings make many.
struct Candidate {
    ColourCode code;
    double weight;
    const Reading* reading;
};

// The heaviest codes of a reading that weigh `least` or more, each weighed `scale` times its own
// weight, into `candidates`. The digits, multipliers and tolerances are each ranked, the heaviest
// first, so each loop stops at the first that weighs too little.
void addCodes(const ReadingScores& scores, double scale, double least,
              std::vector<Candidate>& candidates) {
    const int bandCount = static_cast<int>(scores.reading->order.size());
    const double reading = scale * scores.reading->prior;
    for (std::size_t d = 0; d < kKeptDigits; ++d) {
        const double digits = reading * scores.digits[d].weight;
        if (digits * scores.multipliers[0].weight * scores.tolerances[0].weight < least) break;
        for (std::size_t m = 0; m < kKeptMultipliers; ++m) {
            const double multiplied = digits * scores.multipliers[m].weight;
            if (multiplied * scores.tolerances[0].weight < least) break;
            for (std::size_t t = 0; t < kKeptTolerances; ++t) {
                const double weight = multiplied * scores.tolerances[t].weight;
                if (weight < least) break;
                candidates.push_back(
                    {{bandCount, scores.digits[d].digits, scores.multipliers[m].position,
                      scores.tolerances[t].position, std::nullopt},
                     weight,
                     scores.reading});
            }
        }
    }
}

DecodedCode decoded(const Candidate& candidate, double probability) {
    DecodedCode result;
    result.code = candidate.code;
    const auto digitCount = static_cast<std::size_t>(candidate.code.bandCount - 2);
    for (std::size_t i = 0; i < digitCount; ++i) {
        result.colours.push_back(
            digitColours()[static_cast<std::size_t>(candidate.code.digits[i])]);
    }
    result.colours.push_back(
        multiplierColours()[static_cast<std::size_t>(candidate.code.multiplier)]);
    result.colours.push_back(
        toleranceColours()[static_cast<std::size_t>(*candidate.code.tolerance)]);
    result.seenBands = candidate.reading->order;
    result.ohms = valueOf(candidate.code).ohms();
    result.probability = probability;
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
    std::vector<std::pair<ReadingScores, double>> scored;  // with the rendering's weight
    double whole = 0;
    for (const RenderedSighting& sighting : sightings) {
        const double weight = std::exp(sighting.logWeight - heaviest);
        for (const Reading& reading : ways) {
            scored.emplace_back(scoresOf(sighting.bands, reading), weight);
            whole += weight * scored.back().first.weight;
        }
    }
    if (!(whole > 0)) return {};

    // Only the codes that weigh something: with eight bands under many renderings, all of them
    // would be millions.
    std::vector<Candidate> candidates;
    for (const auto& [scores, weight] : scored)
        addCodes(scores, weight / whole, kNegligibleShare, candidates);

    // One entry per value: the most probable code, carrying the sum of the value's codes.
    std::map<DecimalOhms, std::size_t, bool (*)(const DecimalOhms&, const DecimalOhms&)> byValue(
        [](const DecimalOhms& a, const DecimalOhms& b) {
            const DecimalOhms x = a.reduced();
            const DecimalOhms y = b.reduced();
            return std::tie(x.exponent, x.digits) < std::tie(y.exponent, y.digits);
        });
    std::vector<std::pair<Candidate, double>> values;  // with the value's probability
    for (const Candidate& candidate : candidates) {
        const auto [place, added] = byValue.try_emplace(valueOf(candidate.code), values.size());
        if (added) {
            values.emplace_back(candidate, candidate.weight);
            continue;
        }
        auto& [kept, sum] = values[place->second];
        sum += candidate.weight;
        if (candidate.weight > kept.weight) kept = candidate;
    }
    const auto likelier = [](const auto& a, const auto& b) { return a.second > b.second; };
    const auto shown = values.begin() + static_cast<std::ptrdiff_t>(std::min(count, values.size()));
    std::partial_sort(values.begin(), shown, values.end(), likelier);
    std::vector<DecodedCode> best;
    for (auto value = values.begin(); value != shown; ++value)
        best.push_back(decoded(value->first, value->second));
    return best;
}

}  // namespace barvohm::vision
