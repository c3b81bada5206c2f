/*
 * Checks the UTF-8 encoding of one character and the shortening of a text to a limit in bytes,
 * from two tables of cases. A row's name becomes part of the test's name, so names must differ
 * within a table and hold only letters, digits and underscores.
 */
#include <gtest/gtest.h>

#include "core/utf8.h"

namespace barvohm {
namespace {

struct Utf8Case {
    const char* name;
    char32_t character;
    // The expected bytes end at the first NUL, so U+0000 cannot be a row.
    const char* encoded;
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, EncodesEachLength) {
    EXPECT_EQ(utf8(GetParam().character), GetParam().encoded);
}

// The separators that locales use, and the edges between the encoded lengths.
INSTANTIATE_TEST_SUITE_P(
    Characters, Utf8,
    ::testing::Values(Utf8Case{"comma", U',', ","}, Utf8Case{"last_of_one_byte", 0x7F, "\x7F"},
                      Utf8Case{"first_of_two_bytes", 0x80, "\xC2\x80"},
                      Utf8Case{"arabic_decimal_separator", U'\u066B', "\xD9\xAB"},
                      Utf8Case{"last_of_two_bytes", 0x7FF, "\xDF\xBF"},
                      Utf8Case{"first_of_three_bytes", 0x800, "\xE0\xA0\x80"},
                      Utf8Case{"decimal_separator_key_symbol", U'\u2396', "\xE2\x8E\x96"},
                      Utf8Case{"last_of_three_bytes", 0xFFFF, "\xEF\xBF\xBF"},
                      Utf8Case{"first_of_four_bytes", 0x10000, "\xF0\x90\x80\x80"},
                      Utf8Case{"last_code_point", 0x10FFFF, "\xF4\x8F\xBF\xBF"}),
    [](const auto& row) { return std::string(row.param.name); });

struct ShortenedCase {
    const char* name;
    const char* text;
    // Counts bytes of the text kept, not characters, and the dots come on top: "4k700" at 4
    // becomes "4k70...", seven bytes.
    std::size_t limit;
    const char* shown;
};

class Shortened : public ::testing::TestWithParam<ShortenedCase> {};

// A character that the limit falls inside is dropped whole. With a three-byte character after "a",
// a limit of 3 would keep two of its bytes, so the cut moves back to 1.
TEST_P(Shortened, CutsBetweenCharacters) {
    EXPECT_EQ(shortened(GetParam().text, GetParam().limit), GetParam().shown);
}

// "\xC5\xBE" is ž, "\xE2\x84\xA6" Ω, "\xF0\x9F\x94\xA5" a four-byte character.
INSTANTIATE_TEST_SUITE_P(
    Texts, Shortened,
    ::testing::Values(ShortenedCase{"shorter", "4k7", 4, "4k7"},
                      ShortenedCase{"exactly_the_limit", "4k70", 4, "4k70"},
                      ShortenedCase{"one_byte_over", "4k700", 4, "4k70..."},
                      ShortenedCase{"limit_at_a_character_start", "ab\xC5\xBE", 2, "ab..."},
                      ShortenedCase{"inside_two_bytes", "ab\xC5\xBE", 3, "ab..."},
                      ShortenedCase{"after_two_bytes", "ab\xC5\xBEx", 4, "ab\xC5\xBE..."},
                      ShortenedCase{"inside_three_bytes", "a\xE2\x84\xA6", 3, "a..."},
                      ShortenedCase{"inside_four_bytes", "a\xF0\x9F\x94\xA5", 4, "a..."},
                      ShortenedCase{"nothing_whole_fits", "\xF0\x9F\x94\xA5", 3, "..."}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace barvohm
