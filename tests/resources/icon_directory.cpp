/*
 * Decodes icon directories and image headers from raw bytes, and computes how large a palette
 * image should be. The group and file readers share one template and pass it a function that reads
 * the last field of an entry, the only part whose width differs.
 */
#include "icon_directory.h"

#include "byte_reader.h"

namespace barvohm::test {
namespace {

constexpr std::uint16_t kIconKind = 1;

// Both directories share their head and the first twelve bytes of each entry; they differ in
// how an entry locates its image.
template <typename ReadLocation>
std::vector<IconEntry> readDirectory(std::span<const std::uint8_t> data,
                                     ReadLocation readLocation) {
    ByteReader reader(data);
    reader.u16();  // reserved
    // Data of another kind gives an empty list, not an exception; callers see it as an icon
    // without images.
    if (reader.u16() != kIconKind) return {};
    std::vector<IconEntry> entries(reader.u16());
    for (IconEntry& entry : entries) {
        const auto sizes = reader.bytes(4);
        entry.width = sizes[0];
        entry.height = sizes[1];
        entry.colourCount = sizes[2];
        reader.u16();  // planes
        entry.bitCount = reader.u16();
        entry.size = reader.u32();
        entry.location = readLocation(reader);
    }
    return entries;
}

}  // namespace

std::vector<IconEntry> readIconGroup(std::span<const std::uint8_t> data) {
    // The location is 16 bits here and 32 bits in a file, so an entry takes 14 bytes instead of
    // 16. The wrong reader would shift each entry after the first.
    return readDirectory(data, [](ByteReader& reader) -> std::uint32_t { return reader.u16(); });
}

std::vector<IconEntry> readIconFileDirectory(std::span<const std::uint8_t> file) {
    return readDirectory(file, [](ByteReader& reader) { return reader.u32(); });
}

IconImageHeader readIconImageHeader(std::span<const std::uint8_t> image) {
    ByteReader reader(image);
    IconImageHeader header;
    header.headerSize = reader.u32();
    header.width = static_cast<std::int32_t>(reader.u32());
    header.height = static_cast<std::int32_t>(reader.u32());
    header.planes = reader.u16();
    header.bitCount = reader.u16();
    header.compression = reader.u32();
    return header;
}

std::uint32_t paletteIconImageSize(int width, int height, int bitCount) {
    constexpr int kBitmapHeaderSize = 40;
    const auto rowBytes = [](int bitsPerRow) { return (bitsPerRow + 31) / 32 * 4; };
    // Four bytes for each of 2^bitCount colours. A 16 x 16 image at 4 bits has a palette of 64
    // bytes, colour rows of 8 and mask rows of 4, so 40 + 64 + 16 * 12 = 296 bytes.
    const int palette = 4 << bitCount;
    return static_cast<std::uint32_t>(kBitmapHeaderSize + palette +
                                      height * (rowBytes(width * bitCount) + rowBytes(width)));
}

}  // namespace barvohm::test
