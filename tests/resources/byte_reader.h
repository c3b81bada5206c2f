#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace barvohm::test {

// Reads the little-endian fields of a Windows binary structure; running past the end throws
// std::out_of_range, so a truncated file fails the test instead of reading garbage.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t position() const { return position_; }
    bool atEnd() const { return position_ >= bytes_.size(); }
    void seek(std::size_t position);
    // Skips to the next multiple of four bytes from the start of the buffer.
    void alignToFour();

    std::uint16_t u16();
    std::uint32_t u32();
    std::span<const std::uint8_t> bytes(std::size_t count);
    // A text of 16-bit units ended by a zero unit, which is read but not returned.
    std::u16string zeroEndedText();

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace barvohm::test
