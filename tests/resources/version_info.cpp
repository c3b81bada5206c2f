/*
 * Turns a version resource into a tree of blocks and decodes the fixed numbers held in a block's
 * value. One recursive function reads a block, its value and then its children, all through a
 * single reader, so that padding is measured from the start of the whole resource.
 */
#include "version_info.h"

#include <algorithm>
#include <stdexcept>

#include "byte_reader.h"

namespace barvohm::test {
namespace {

VersionBlock readBlock(ByteReader& reader) {
    const std::size_t start = reader.position();
    const std::uint16_t length = reader.u16();
    const std::uint16_t valueLength = reader.u16();
    VersionBlock block;
    block.textValue = reader.u16() == 1;
    block.key = reader.zeroEndedText();
    reader.alignToFour();
    // A text value's length counts 16-bit units, a binary one's bytes.
    const auto value = reader.bytes(block.textValue ? 2 * valueLength : valueLength);
    block.value.assign(value.begin(), value.end());
    reader.alignToFour();
    // The length counts from the block's first byte and includes its children, so whatever remains
    // before this end is child blocks.
    const std::size_t end = start + length;
    while (reader.position() < end) {
        block.children.push_back(readBlock(reader));
        reader.alignToFour();
    }
    // Aligning may pass the end by up to three bytes: a block that ends at 70 may leave the reader
    // at 72. Anything further means that a value or child did not fit.
    if (reader.position() > ((end + 3) & ~std::size_t{3}))
        throw std::runtime_error("a version block overruns its length");
    return block;
}

}  // namespace

const VersionBlock* VersionBlock::child(std::u16string_view childKey) const {
    const auto found = std::ranges::find(children, childKey, &VersionBlock::key);
    return found == children.end() ? nullptr : &*found;
}

std::u16string VersionBlock::text() const {
    ByteReader reader(value);
    std::u16string units;
    while (!reader.atEnd()) units.push_back(reader.u16());
    // Removes one zero at most; further zeros stay in the text and make a comparison fail.
    if (!units.empty() && units.back() == u'\0') units.pop_back();
    return units;
}

VersionBlock readVersionBlock(std::span<const std::uint8_t> data) {
    ByteReader reader(data);
    return readBlock(reader);
}

FixedFileInfo readFixedFileInfo(std::span<const std::uint8_t> value) {
    ByteReader reader(value);
    FixedFileInfo info;
    info.signature = reader.u32();
    // Fields that are not kept must still be read, or the later ones would come from the wrong
    // offsets.
    reader.u32();  // structure version
    info.fileVersionHigh = reader.u32();
    info.fileVersionLow = reader.u32();
    info.productVersionHigh = reader.u32();
    info.productVersionLow = reader.u32();
    reader.u32();  // flags mask
    reader.u32();  // flags
    info.fileOs = reader.u32();
    info.fileType = reader.u32();
    return info;
}

}  // namespace barvohm::test
