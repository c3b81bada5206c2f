// Decodes the bands seen on a body jointly: every way of reading them as a 4- or 5-band code, in
// either direction, weighed by the bands' colour likelihoods and by how usual such a code is
// (tolerance band at one end with the wider gap before it, the other bands evenly spaced, a value
// of the preferred series, a first digit other than black). Priors weigh, never filter: a real
// non-standard part still reads.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "core/colour_code.h"
#include "core/colour_names.h"

namespace barvohm::vision {

// The most bands the decoder reads together: it weighs every subset of them.
inline constexpr std::size_t kMostSeenBands = 8;

// One band as seen along the body's axis, in the order found.
struct SeenBand {
    // The band's likelihood for each colour of codeColours(), 0 or more; scaled freely.
    std::array<double, kCodeColourCount> likelihood{};
    double start = 0;  // along the axis, in any unit, start < end
    double end = 0;
};

struct DecodedCode {
    ColourCode code;
    std::vector<int> colours;            // indices into codeColours(), first band first
    std::vector<std::size_t> seenBands;  // the seen bands read, first band first
    long double ohms = 0;
    double probability = 0;
};

// The `count` most probable values, best first, each with its most probable code; a value's
// probability is the sum over the codes found for it. Throws std::invalid_argument for more bands
// than kMostSeenBands.
std::vector<DecodedCode> decodeBands(std::span<const SeenBand> bands, std::size_t count);

// The same bands, in the same places, as one of several renderings of the photo shows them, with
// the rendering's weight as a logarithm, to be compared with the others'.
struct RenderedSighting {
    std::vector<SeenBand> bands;
    double logWeight = 0;
};

// As above, each code's probability summed over the renderings: a value that several likely
// renderings read outweighs one that only the likeliest reads. Throws std::invalid_argument where
// the renderings disagree on the bands' number or places, or a weight is not a number below
// infinity.
std::vector<DecodedCode> decodeBands(std::span<const RenderedSighting> sightings,
                                     std::size_t count);

}  // namespace barvohm::vision
