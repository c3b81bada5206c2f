// The dimensions an encoded image claims, read from its header before anything is decoded, so
// that a file cannot make the reader allocate what it claims. JPEG, PNG and BMP.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace barvohm::vision {

struct ImageSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// None when the bytes are none of the formats read or their header is cut short or unreadable.
std::optional<ImageSize> claimedSize(std::span<const unsigned char> encoded);

}  // namespace barvohm::vision
