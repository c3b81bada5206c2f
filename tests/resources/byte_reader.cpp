/*
 * Moves a position through a span of bytes and builds little-endian numbers and texts from it.
 * Each read ends in bytes(), which checks the bounds before it advances.
 */
#include "byte_reader.h"

#include <algorithm>
#include <stdexcept>

namespace barvohm::test {

void ByteReader::seek(std::size_t position) {
    if (position > bytes_.size()) throw std::out_of_range("seek past the end of the data");
    position_ = position;
}

void ByteReader::alignToFour() {
    // Position 5 gives (5 + 3) & ~3 = 8. The limit to the length lets data without final padding
    // end normally instead of throwing.
    seek(std::min((position_ + 3) & ~std::size_t{3}, bytes_.size()));
}

std::uint16_t ByteReader::u16() {
    const auto b = bytes(2);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t ByteReader::u32() {
    const auto b = bytes(4);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

std::span<const std::uint8_t> ByteReader::bytes(std::size_t count) {
    // Compares with what is left, because position_ + count could wrap around for a huge count.
    if (count > bytes_.size() - position_) throw std::out_of_range("read past the end of the data");
    const auto read = bytes_.subspan(position_, count);
    position_ += count;
    return read;
}

std::u16string ByteReader::zeroEndedText() {
    std::u16string text;
    for (char16_t unit = u16(); unit != 0; unit = u16()) text.push_back(unit);
    return text;
}

}  // namespace barvohm::test
