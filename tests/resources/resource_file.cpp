/*
 * Reads a compiled resource file into a list of resources and looks one up by type and name. Each
 * record is a header of variable length, since its two keys may be numbers or texts, followed by
 * the data; the sizes at its start tell where the data begins and ends.
 */
#include "resource_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "byte_reader.h"

namespace barvohm::test {
namespace {

// A number is marked by 0xFFFF in place of the first unit of a text.
ResourceKey readKey(ByteReader& reader) {
    // The units FFFF 000E give the number 14. Any other first unit already belongs to the text, so
    // the reader goes back before reading it.
    const std::size_t start = reader.position();
    if (reader.u16() == 0xFFFF) return reader.u16();
    reader.seek(start);
    return reader.zeroEndedText();
}

}  // namespace

std::vector<std::uint8_t> readBinaryFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<Resource> readResourceFile(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = readBinaryFile(path);
    ByteReader reader(bytes);
    std::vector<Resource> resources;
    while (!reader.atEnd()) {
        const std::size_t start = reader.position();
        const std::uint32_t dataSize = reader.u32();
        const std::uint32_t headerSize = reader.u32();
        Resource resource;
        resource.type = readKey(reader);
        resource.name = readKey(reader);
        reader.alignToFour();
        reader.u32();  // data version
        reader.u16();  // memory flags
        resource.language = reader.u16();
        // The header size counts from the start of the record, so this jump passes over the header
        // fields that are not read.
        reader.seek(start + headerSize);
        const auto data = reader.bytes(dataSize);
        resource.data.assign(data.begin(), data.end());
        // The next record starts at a multiple of four; without this step its sizes would be read
        // from the padding.
        reader.alignToFour();
        resources.push_back(std::move(resource));
    }
    return resources;
}

// Returns the first match whatever its language. The pointer refers into the given vector and is
// valid only while that vector lives unchanged.
const Resource* findResource(const std::vector<Resource>& resources, const ResourceKey& type,
                             const ResourceKey& name) {
    const auto found = std::ranges::find_if(
        resources, [&](const Resource& r) { return r.type == type && r.name == name; });
    return found == resources.end() ? nullptr : &*found;
}

}  // namespace barvohm::test
