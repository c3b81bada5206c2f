#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace barvohm::test {

// A resource's type or name: a number, or a text as the resource compiler stored it (upper case).
using ResourceKey = std::variant<std::uint16_t, std::u16string>;

// Standard resource types.
constexpr std::uint16_t kIconType = 3;
constexpr std::uint16_t kIconGroupType = 14;
constexpr std::uint16_t kVersionType = 16;

struct Resource {
    ResourceKey type;
    ResourceKey name;
    std::uint16_t language = 0;
    std::vector<std::uint8_t> data;
};

std::vector<std::uint8_t> readBinaryFile(const std::filesystem::path& path);

// The resources of a compiled resource file (.res), in file order.
std::vector<Resource> readResourceFile(const std::filesystem::path& path);

// The resource of that type and name, or nullptr.
const Resource* findResource(const std::vector<Resource>& resources, const ResourceKey& type,
                             const ResourceKey& name);

}  // namespace barvohm::test
