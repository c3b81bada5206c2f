#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace barvohm::test {

// One block of a version resource: a key, a value that is text or binary, and child blocks.
struct VersionBlock {
    std::u16string key;
    bool textValue = false;
    std::vector<std::uint8_t> value;
    std::vector<VersionBlock> children;

    // The child with that key, or nullptr.
    const VersionBlock* child(std::u16string_view childKey) const;
    // A text value without its ending zero.
    std::u16string text() const;
};

// The numbers at the head of a version resource.
struct FixedFileInfo {
    std::uint32_t signature = 0;
    std::uint32_t fileVersionHigh = 0;
    std::uint32_t fileVersionLow = 0;
    std::uint32_t productVersionHigh = 0;
    std::uint32_t productVersionLow = 0;
    std::uint32_t fileOs = 0;
    std::uint32_t fileType = 0;
};

VersionBlock readVersionBlock(std::span<const std::uint8_t> data);
FixedFileInfo readFixedFileInfo(std::span<const std::uint8_t> value);

}  // namespace barvohm::test
