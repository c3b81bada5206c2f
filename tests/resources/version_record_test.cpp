/*
 * Checks the version resource of the program: its fixed numbers, its language and code page, and
 * its texts. The fixture finds the resource and parses it into a tree of blocks before each test.
 * The text tests add a parameter to the same fixture and look up one key per row in the string
 * table.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "byte_reader.h"
#include "compiled_resources.h"
#include "version.h"
#include "version_info.h"

namespace barvohm::test {
namespace {

// Language and code page appear in two forms: as numbers in the translation value, and as the
// hexadecimal key 040C04E4 of the string table, where 04E4 is 1252.
constexpr std::uint16_t kFrench = 0x040C;
constexpr std::uint16_t kWesternCodePage = 1252;
constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;
constexpr std::uint32_t kWindows32 = 4;
constexpr std::uint32_t kApplication = 1;
// The project's version in the record's two 32-bit numbers: major and minor in the first, patch
// and a fourth number, 0, in the second, each pair's first in the high half.
constexpr std::uint32_t kVersionHigh = (BARVOHM_VERSION_MAJOR << 16) | BARVOHM_VERSION_MINOR;
// A version 1.2.3 would give 0x00010002 in the first number and 0x00030000 in the second.
constexpr std::uint32_t kVersionLow = BARVOHM_VERSION_PATCH << 16;

class VersionRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        resource_ = findResource(compiledResources(), kVersionType, std::uint16_t{1});
        ASSERT_NE(resource_, nullptr) << "no version resource";
        root_ = readVersionBlock(resource_->data);
    }

    // Returns null when either level is missing, so callers must check before use.
    const VersionBlock* stringTable() const {
        const VersionBlock* strings = root_.child(u"StringFileInfo");
        return strings ? strings->child(u"040C04E4") : nullptr;
    }

    // Points into the static list of compiledResources(), which outlives each fixture object.
    const Resource* resource_ = nullptr;
    VersionBlock root_;
};

TEST_F(VersionRecord, NumbersAreTheProjectVersionOfAWindowsProgram) {
    EXPECT_EQ(root_.key, u"VS_VERSION_INFO");
    const FixedFileInfo info = readFixedFileInfo(root_.value);
    EXPECT_EQ(info.signature, kFixedInfoSignature);
    EXPECT_EQ(info.fileVersionHigh, kVersionHigh);
    EXPECT_EQ(info.fileVersionLow, kVersionLow);
    EXPECT_EQ(info.productVersionHigh, kVersionHigh);
    EXPECT_EQ(info.productVersionLow, kVersionLow);
    EXPECT_EQ(info.fileOs, kWindows32);
    EXPECT_EQ(info.fileType, kApplication);
}

TEST_F(VersionRecord, IsFrenchInTheWesternCodePage) {
    EXPECT_EQ(resource_->language, kFrench);

    const VersionBlock* strings = root_.child(u"StringFileInfo");
    ASSERT_NE(strings, nullptr);
    // The count is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(strings->children.size(), 1u) << "one string table, the French one";
    EXPECT_EQ(strings->children.front().key, u"040C04E4");

    const VersionBlock* variables = root_.child(u"VarFileInfo");
    ASSERT_NE(variables, nullptr);
    const VersionBlock* translation = variables->child(u"Translation");
    ASSERT_NE(translation, nullptr);
    EXPECT_FALSE(translation->textValue);
    // The value is four bytes, 0C 04 E4 04, which little-endian reading turns into 0x040C and
    // 0x04E4.
    ByteReader reader(translation->value);
    EXPECT_EQ(reader.u16(), kFrench);
    EXPECT_EQ(reader.u16(), kWesternCodePage);
    EXPECT_TRUE(reader.atEnd()) << "one translation only";
}

struct TextCase {
    const char16_t* key;
    const char16_t* text;
};

// Version keys are plain ASCII.
std::string asciiKey(const TextCase& c) {
    // Copying each 16-bit unit into a char keeps the letter only for ASCII keys.
    const std::u16string_view key = c.key;
    return std::string(key.begin(), key.end());
}

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << asciiKey(c);
}

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class VersionTexts : public VersionRecord, public ::testing::WithParamInterface<TextCase> {};

TEST_P(VersionTexts, AreStoredExactly) {
    const VersionBlock* table = stringTable();
    ASSERT_NE(table, nullptr);
    const VersionBlock* value = table->child(GetParam().key);
    ASSERT_NE(value, nullptr) << "missing";
    EXPECT_TRUE(value->textValue);
    EXPECT_EQ(value->text(), GetParam().text);
}

// The key doubles as the test name, so it must be unique here and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    French, VersionTexts,
    ::testing::Values(
        // The accents check that the script's text reaches the record as the letters it shows.
        TextCase{u"FileDescription",
                 u"Code des couleurs des résistances et choix de valeur normalisée"},
        // The project's version and the fourth number, 0.
        TextCase{u"FileVersion", u"" BARVOHM_VERSION ".0"},
        TextCase{u"ProductVersion", u"" BARVOHM_VERSION ".0"}, TextCase{u"Comments", u""},
        TextCase{u"InternalName", u"Barvohm"}, TextCase{u"ProductName", u"Barvohm"}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return asciiKey(row.param); });

}  // namespace
}  // namespace barvohm::test
