#include "program_resources.h"

#include <stdexcept>
#include <string>

#include "byte_reader.h"

namespace barvohm::test {
namespace {

constexpr std::uint32_t kHighBit = 0x80000000;
constexpr std::size_t kSectionHeaderSize = 40;

// The .rsrc section: where its bytes start in the file, and the address they load at, from which
// the directory's data entries count.
struct ResourceSection {
    std::size_t fileOffset = 0;
    std::uint32_t address = 0;
};

ResourceSection findResourceSection(ByteReader& reader) {
    reader.seek(0x3C);
    const std::uint32_t peHeader = reader.u32();
    reader.seek(peHeader);
    if (reader.u32() != 0x00004550) throw std::runtime_error("no PE signature");
    reader.u16();  // machine
    const std::uint16_t sections = reader.u16();
    reader.seek(peHeader + 20);
    const std::uint16_t optionalHeaderSize = reader.u16();
    const std::size_t table = peHeader + 24 + optionalHeaderSize;
    for (std::uint16_t i = 0; i < sections; ++i) {
        reader.seek(table + i * kSectionHeaderSize);
        const auto name = reader.bytes(8);
        if (std::string(name.begin(), name.begin() + 6) != std::string(".rsrc\0", 6)) continue;
        reader.u32();  // virtual size
        ResourceSection section;
        section.address = reader.u32();
        reader.u32();  // raw size
        section.fileOffset = reader.u32();
        return section;
    }
    throw std::runtime_error("no .rsrc section");
}

// An entry's name: a number, or, with the high bit set, the offset of a counted text.
ResourceKey readEntryKey(ByteReader& reader, const ResourceSection& section, std::uint32_t name) {
    if ((name & kHighBit) == 0) return static_cast<std::uint16_t>(name);
    const std::size_t back = reader.position();
    reader.seek(section.fileOffset + (name & ~kHighBit));
    std::u16string text(reader.u16(), u'\0');
    for (char16_t& unit : text) unit = reader.u16();
    reader.seek(back);
    return text;
}

// The directory at the offset, each entry as (key, offset of what it points to).
std::vector<std::pair<ResourceKey, std::uint32_t>> readDirectory(ByteReader& reader,
                                                                 const ResourceSection& section,
                                                                 std::uint32_t offset) {
    reader.seek(section.fileOffset + (offset & ~kHighBit) + 12);
    const unsigned count = unsigned{reader.u16()} + reader.u16();
    std::vector<std::pair<ResourceKey, std::uint32_t>> entries;
    for (unsigned i = 0; i < count; ++i) {
        const std::uint32_t name = reader.u32();
        const std::uint32_t target = reader.u32();
        entries.emplace_back(readEntryKey(reader, section, name), target);
    }
    return entries;
}

}  // namespace

std::vector<Resource> readProgramResources(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = readBinaryFile(path);
    ByteReader reader(bytes);
    const ResourceSection section = findResourceSection(reader);
    std::vector<Resource> resources;
    // Three levels: type, name, language; then the data entry.
    for (const auto& [type, names] : readDirectory(reader, section, 0)) {
        for (const auto& [name, languages] : readDirectory(reader, section, names)) {
            for (const auto& [language, entry] : readDirectory(reader, section, languages)) {
                reader.seek(section.fileOffset + entry);
                const std::uint32_t address = reader.u32();
                const std::uint32_t size = reader.u32();
                reader.seek(section.fileOffset + (address - section.address));
                const auto data = reader.bytes(size);
                resources.push_back(Resource{
                    type, name, std::get<std::uint16_t>(language), {data.begin(), data.end()}});
            }
        }
    }
    return resources;
}

}  // namespace barvohm::test
