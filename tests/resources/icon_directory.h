#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace barvohm::test {

// One image as listed by an icon group resource or by the directory of an icon file.
struct IconEntry {
    int width = 0;
    int height = 0;
    int colourCount = 0;  // 0 for 256 colours or more
    int bitCount = 0;
    std::uint32_t size = 0;
    // The image's icon resource number in a group; its byte offset in a file.
    std::uint32_t location = 0;
};

// The head of one icon image: a bitmap header whose height covers the colour and mask bitmaps.
struct IconImageHeader {
    std::uint32_t headerSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    int planes = 0;
    int bitCount = 0;
    std::uint32_t compression = 0;
};

std::vector<IconEntry> readIconGroup(std::span<const std::uint8_t> data);
std::vector<IconEntry> readIconFileDirectory(std::span<const std::uint8_t> file);
IconImageHeader readIconImageHeader(std::span<const std::uint8_t> image);

// The size of an uncompressed icon image: header, palette, colour bitmap and 1-bit mask, with
// every bitmap row padded to four bytes.
std::uint32_t paletteIconImageSize(int width, int height, int bitCount);

}  // namespace barvohm::test
