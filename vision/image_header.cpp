/*
 * Picks a format by the leading bytes, then reads the size from fixed places for PNG and BMP, or
 * by walking the segments for JPEG. The readers check the length before they touch a field, since
 * bigEndian and littleEndian check nothing themselves.
 */
#include "vision/image_header.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace barvohm::vision {
namespace {

using Bytes = std::span<const unsigned char>;

std::uint32_t bigEndian(Bytes bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) value = value << 8 | bytes[at + i];
    return value;
}

std::uint32_t littleEndian(Bytes bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = length; i-- > 0;) value = value << 8 | bytes[at + i];
    return value;
}

bool startsWith(Bytes bytes, std::span<const unsigned char> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::optional<ImageSize> pngSize(Bytes bytes) {
    constexpr std::size_t kHeaderEnd = 24;  // signature, chunk length and type, width, height
    if (bytes.size() < kHeaderEnd || bigEndian(bytes, 12, 4) != 0x49484452) return std::nullopt;
    return ImageSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

std::optional<ImageSize> bmpSize(Bytes bytes) {
    constexpr std::size_t kHeaderEnd = 26;
    if (bytes.size() < kHeaderEnd) return std::nullopt;
    // The height is negative for rows stored top-down.
    const auto height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
    // The height is widened to 64 bits before abs, as the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    return ImageSize{static_cast<std::int32_t>(littleEndian(bytes, 18, 4)),
                     std::abs(static_cast<std::int64_t>(height))};
}

// Walks the segments up to the first start of frame, whatever coding it announces.
std::optional<ImageSize> jpegSize(Bytes bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        // The three markers left out lie in the same range but do not start a frame, so their
        // segments are skipped like others.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // The loop vouches for four bytes only, while the size fields end at offset 9.
            if (at + 9 > bytes.size()) return std::nullopt;
            return ImageSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's, hence the 2 added here and the
        // least value of 2 above: a segment at 2 with length 16 leads to 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> claimedSize(Bytes encoded) {
    constexpr std::array<unsigned char, 8> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr std::array<unsigned char, 3> kJpeg = {0xFF, 0xD8, 0xFF};
    constexpr std::array<unsigned char, 2> kBmp = {'B', 'M'};
    if (startsWith(encoded, kPng)) return pngSize(encoded);
    if (startsWith(encoded, kJpeg)) return jpegSize(encoded);
    if (startsWith(encoded, kBmp)) return bmpSize(encoded);
    return std::nullopt;
}

}  // namespace barvohm::vision
