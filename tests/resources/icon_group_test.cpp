/*
 * Checks the program's main icon from the group down to the bytes of each image. The group
 * resource lists the entries, an entry's location leads to the icon resource that holds the image,
 * and the tests compare that image with its directory entry, with the expected bitmap layout and
 * with the icon file on disk. The parameterized tests run once per size and share the lookup in
 * SetUp.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "compiled_resources.h"
#include "icon_directory.h"

namespace barvohm::test {
namespace {

const std::u16string kMainIcon = u"MAINICON";
constexpr std::uint32_t kUncompressed = 0;

// A missing group gives an empty list, so the tests report a wrong count or a missing size instead
// of following a null pointer.
std::vector<IconEntry> mainIconEntries() {
    const Resource* group = findResource(compiledResources(), kIconGroupType, kMainIcon);
    return group ? readIconGroup(group->data) : std::vector<IconEntry>{};
}

TEST(MainIcon, HoldsTwoImages) {
    EXPECT_EQ(mainIconEntries().size(), 2u);
}

struct ImageCase {
    int size;
    int colourCount;  // as the directory gives it: 0 stands for 256
    int bitCount;
};

// GoogleTest finds this function by the argument's type and uses it to show the parameter in
// failure messages.
void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << c.size << " x " << c.size << " at " << c.bitCount << " bits per pixel";
}

class MainIconImage : public ::testing::TestWithParam<ImageCase> {
  protected:
    // A failed ASSERT here keeps GoogleTest from running the test body, so the tests may use
    // image_ without a null check.
    void SetUp() override {
        const auto entries = mainIconEntries();
        // The width alone identifies an image, as the two expected sizes differ.
        const auto found = std::ranges::find(entries, GetParam().size, &IconEntry::width);
        ASSERT_NE(found, entries.end()) << "no image of that size in MAINICON";
        entry_ = *found;
        // The cast makes the key a 16-bit number, the form in which numbered resources are stored;
        // a ResourceKey holding a text would never compare equal.
        image_ = findResource(compiledResources(), kIconType,
                              static_cast<std::uint16_t>(entry_.location));
        ASSERT_NE(image_, nullptr) << "MAINICON lists an icon resource that is missing";
    }

    IconEntry entry_;
    const Resource* image_ = nullptr;
};

TEST_P(MainIconImage, IsListedWithItsColourCount) {
    EXPECT_EQ(entry_.height, GetParam().size);
    EXPECT_EQ(entry_.colourCount, GetParam().colourCount);
    EXPECT_EQ(entry_.bitCount, GetParam().bitCount);
    EXPECT_EQ(entry_.size, image_->data.size());
}

TEST_P(MainIconImage, IsAPaletteBitmapWithATransparencyMask) {
    const ImageCase& c = GetParam();
    const IconImageHeader header = readIconImageHeader(image_->data);
    EXPECT_EQ(header.headerSize, 40u);
    EXPECT_EQ(header.width, c.size);
    EXPECT_EQ(header.height, 2 * c.size) << "colour bitmap and mask";
    EXPECT_EQ(header.planes, 1);
    EXPECT_EQ(header.bitCount, c.bitCount);
    EXPECT_EQ(header.compression, kUncompressed);
    EXPECT_EQ(image_->data.size(), paletteIconImageSize(c.size, c.size, c.bitCount))
        << "the 1-bit mask follows the colour bitmap";
}

// The window shows the PNG images that the icon file was made from; this ties the program file's
// icon to that file.
TEST_P(MainIconImage, IsTheImageOfTheIconFile) {
    const std::vector<std::uint8_t> file = readBinaryFile(BARVOHM_ICON_FILE);
    const auto directory = readIconFileDirectory(file);
    const auto found = std::ranges::find(directory, GetParam().size, &IconEntry::width);
    ASSERT_NE(found, directory.end());
    ASSERT_LE(found->location + found->size, file.size());
    const auto begin = file.begin() + found->location;
    // With both ends given, std::equal also compares the lengths, so images of different size fail
    // instead of being compared in part.
    EXPECT_TRUE(std::equal(image_->data.begin(), image_->data.end(), begin, begin + found->size));
}

INSTANTIATE_TEST_SUITE_P(SixteenAndTwoHundredFiftySixColours, MainIconImage,
                         ::testing::Values(ImageCase{16, 16, 4}, ImageCase{32, 0, 8}),
                         [](const ::testing::TestParamInfo<ImageCase>& row) {
                             return "Size" + std::to_string(row.param.size);
                         });

}  // namespace
}  // namespace barvohm::test
