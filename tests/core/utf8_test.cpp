#include <gtest/gtest.h>

#include "core/utf8.h"

namespace barvohm {
namespace {

struct Utf8Case {
    const char* name;
    char32_t character;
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

}  // namespace
}  // namespace barvohm
