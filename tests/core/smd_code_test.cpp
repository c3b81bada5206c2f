// SMD codes both ways: the published examples, the boundaries of each kind, the refusals, and
// every code that reads giving a value whose code reads the same.
#include <gtest/gtest.h>

#include <string>

#include "core/smd_code.h"

namespace barvohm {
namespace {

// The result refers into `codes`. Callers pass the temporary from smdCodesOf, which lives only to
// the end of the full expression, so they must copy the result into a SmdCode, as the tests here
// do; a reference kept to it would dangle.
const SmdCode& codeOfKind(const SmdCodes& codes, SmdKind kind) {
    switch (kind) {
        case SmdKind::ThreeDigit:
            return codes.threeDigit;
        case SmdKind::FourDigit:
            return codes.fourDigit;
        case SmdKind::Eia96:
            return codes.eia96;
    }
    // Reached only by a value outside the three cases, where there is no SmdCode to refer to.
    throw std::logic_error("no such kind");
}

// A refusal is recorded as a failure, and the caller goes on with a default SmdReading.
// ADD_FAILURE is used because the ASSERT macros return without a value and so do not fit a
// function that returns one.
SmdReading reading(std::string_view code) {
    const auto read = readSmdCode(code);
    if (const auto* why = std::get_if<std::string>(&read)) {
        ADD_FAILURE() << code << " refused: " << *why;
        return {};
    }
    return std::get<SmdReading>(read);
}

struct CodeCase {
    const char* code;
    SmdKind kind;
    // Digits and a power of ten: {47, 2} is 47 x 10^2 = 4700 ohms, {475, -3} is 0.475 ohms.
    DecimalOhms value;
    // False for a code that reads but is not the one chosen for writing: R100 and 0R10 both read
    // as {1, -1}, and only 0R10 is written.
    bool written;  // the code that the value is written with, not only one that reads
};

class PublishedCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(PublishedCode, ReadsAsItsValueAndIsWrittenSo) {
    const CodeCase& c = GetParam();
    const SmdReading read = reading(c.code);
    EXPECT_EQ(read.kind, c.kind);
    // The rows do not keep to one form of digits and exponent, 100 being {10, 0} but 1R0 {1, 0},
    // so the check goes through sameValue and not through a comparison of the two fields.
    EXPECT_TRUE(read.value.sameValue(c.value)) << read.value.digits << "e" << read.value.exponent;
    // Written from the row's value and not from the one just read, so that a wrong reading cannot
    // hide a wrong writing.
    const SmdCode written = codeOfKind(smdCodesOf(c.value), c.kind);
    if (c.written) {
        EXPECT_EQ(written.code, c.code) << written.whyNone;
        EXPECT_EQ(written.whyNone, "");
    } else {
        EXPECT_NE(written.code, c.code);
        // The other spelling must still stand for the row's value. If no code was written at all,
        // reading() is handed an empty text, which is refused, and the test fails there.
        EXPECT_TRUE(reading(written.code).value.sameValue(c.value)) << written.code;
    }
}

using K = SmdKind;
// Each row's code is its test name as well, so a code can be listed only once and must be made of
// letters and digits alone. Upper and lower case count as different: 4R7 and 4r7 are two tests.
INSTANTIATE_TEST_SUITE_P(
    Examples, PublishedCode,
    ::testing::Values(
        CodeCase{"472", K::ThreeDigit, {47, 2}, true},
        CodeCase{"4R7", K::ThreeDigit, {47, -1}, true},
        CodeCase{"R47", K::ThreeDigit, {47, -2}, true},
        CodeCase{"100", K::ThreeDigit, {10, 0}, true},
        CodeCase{"105", K::ThreeDigit, {10, 5}, true},
        // Below 10 ohms the R notation, down to hundredths.
        CodeCase{"9R1", K::ThreeDigit, {91, -1}, true},
        CodeCase{"1R0", K::ThreeDigit, {1, 0}, true}, CodeCase{"R10", K::ThreeDigit, {1, -1}, true},
        CodeCase{"R05", K::ThreeDigit, {5, -2}, true},
        CodeCase{"R01", K::ThreeDigit, {1, -2}, true},
        CodeCase{"999", K::ThreeDigit, {99, 9}, true}, CodeCase{"000", K::ThreeDigit, {0, 0}, true},
        CodeCase{"0", K::ThreeDigit, {0, 0}, false}, CodeCase{"0R5", K::ThreeDigit, {5, -1}, false},
        CodeCase{"4r7", K::ThreeDigit, {47, -1}, false},
        CodeCase{"4702", K::FourDigit, {470, 2}, true},
        CodeCase{"1001", K::FourDigit, {1, 3}, true}, CodeCase{"1000", K::FourDigit, {1, 2}, true},
        CodeCase{"0R10", K::FourDigit, {1, -1}, true},
        CodeCase{"0R01", K::FourDigit, {1, -2}, true},
        CodeCase{"R475", K::FourDigit, {475, -3}, true},
        CodeCase{"R001", K::FourDigit, {1, -3}, true},
        CodeCase{"R100", K::FourDigit, {1, -1}, false},
        CodeCase{"1R00", K::FourDigit, {1, 0}, true},
        CodeCase{"4R75", K::FourDigit, {475, -2}, true},
        CodeCase{"47R5", K::FourDigit, {475, -1}, true},
        CodeCase{"99R9", K::FourDigit, {999, -1}, true},
        // Up to 999 M and beyond, the multiplier digit going to 9.
        CodeCase{"9996", K::FourDigit, {999, 6}, true},
        CodeCase{"1006", K::FourDigit, {1, 8}, true},
        CodeCase{"9999", K::FourDigit, {999, 9}, true},
        CodeCase{"0000", K::FourDigit, {0, 0}, true}, CodeCase{"01A", K::Eia96, {100, 0}, true},
        CodeCase{"68B", K::Eia96, {499, 1}, true}, CodeCase{"66X", K::Eia96, {475, -1}, true},
        CodeCase{"47R", K::Eia96, {301, -2}, false}, CodeCase{"02c", K::Eia96, {102, 2}, false}),
    [](const auto& row) { return std::string(row.param.code); });

// The letter that is read, the power of ten it stands for, and the letter that the same value is
// written with. They differ for R, S and H, which are read like Y, X and B but never written.
struct LetterCase {
    char letter;
    int exponent;
    char written;
};

class Eia96Letter : public ::testing::TestWithParam<LetterCase> {};

TEST_P(Eia96Letter, MultipliesTheFirstAndTheLastE96Value) {
    const LetterCase& c = GetParam();
    // The ends of the E96 numbering: number 01 is 100 and 96 is 976. With the letter R the second
    // becomes 96R, which must read as 976 x 10^-2 and be written as 96Y.
    for (const auto& [number, member] : {std::pair{"01", 100}, std::pair{"96", 976}}) {
        const std::string code = std::string(number) + c.letter;
        const SmdReading read = reading(code);
        EXPECT_EQ(read.kind, SmdKind::Eia96);
        EXPECT_TRUE(read.value.sameValue({member, c.exponent})) << code;
        EXPECT_EQ(smdCodesOf(read.value).eia96.code, std::string(number) + c.written) << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Letters, Eia96Letter,
                         ::testing::Values(LetterCase{'Z', -3, 'Z'}, LetterCase{'Y', -2, 'Y'},
                                           LetterCase{'R', -2, 'Y'}, LetterCase{'X', -1, 'X'},
                                           LetterCase{'S', -1, 'X'}, LetterCase{'A', 0, 'A'},
                                           LetterCase{'B', 1, 'B'}, LetterCase{'H', 1, 'B'},
                                           LetterCase{'C', 2, 'C'}, LetterCase{'D', 3, 'D'},
                                           LetterCase{'E', 4, 'E'}, LetterCase{'F', 5, 'F'}),
                         [](const auto& row) { return std::string(1, row.param.letter); });

// The name is separate from the code because many of these codes hold a blank, a wide digit or an
// ohm sign, or are empty, none of which can be a test name.
struct RefusalCase {
    const char* name;
    const char* code;
    const char* why;  // a part of the message
};

class RefusedCode : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedCode, SaysWhy) {
    const auto read = readSmdCode(GetParam().code);
    // Ends the test here if the code was read, since std::get on the next line would throw for the
    // other alternative.
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << GetParam().code << " was read";
    const std::string& message = std::get<std::string>(read);
    EXPECT_NE(message.find(GetParam().why), std::string::npos) << message;
    // The message must also quote the input unchanged, small letters and blanks included.
    EXPECT_NE(message.find('"' + std::string(GetParam().code) + '"'), std::string::npos) << message;
}

// Some rows fix which rule speaks when a code might break several. 97a is refused for its number,
// not for its small letter, and 4R7R for the second R, though it has a permitted length. The wide
// ４７２ passes the length rule with three characters, although it takes nine bytes in UTF-8, and is
// refused for its first character.
INSTANTIATE_TEST_SUITE_P(
    NoCodes, RefusedCode,
    ::testing::Values(RefusalCase{"two_Rs", "4R7R", "R marks the decimal point once"},
                      RefusalCase{"only_Rs", "RRR", "R marks the decimal point once"},
                      RefusalCase{"small_r", "4r7R", "R marks the decimal point once"},
                      RefusalCase{"small_letter", "97a", "its number 97"},
                      RefusalCase{"number_97", "97A", "is not one of 01 to 96"},
                      RefusalCase{"number_00", "00A", "is not one of 01 to 96"},
                      RefusalCase{"two_characters", "47", "3 or 4 characters, not 2"},
                      RefusalCase{"empty", "", "3 or 4 characters, not 0"},
                      RefusalCase{"five_characters", "47000", "3 or 4 characters, not 5"},
                      RefusalCase{"unknown_letter", "47Q", "\"Q\" is not a multiplier letter"},
                      RefusalCase{"letter_inside", "4K7", "\"K\" is neither a digit nor R"},
                      RefusalCase{"letter_in_four", "47A1", "\"A\" is neither a digit nor R"},
                      RefusalCase{"blank", " 47", "\" \" is neither a digit nor R"},
                      RefusalCase{"leading_zero", "047", "starts with 0 only just before R"},
                      RefusalCase{"leading_zero_before_R", "047R", "0 only just before R"},
                      RefusalCase{"two_zeros_before_R", "00R1", "0 only just before R"},
                      RefusalCase{"zeros_and_R", "000R", "0 only just before R"},
                      // Characters are counted and quoted whole, not byte by byte.
                      RefusalCase{"wide_digits", "４７２", "\"４\" is neither a digit nor R"},
                      RefusalCase{"ohm_sign", "47Ω", "\"Ω\" is not a multiplier letter"},
                      RefusalCase{"five_wide", "４７２０Ω", "3 or 4 characters, not 5"}),
    [](const auto& row) { return std::string(row.param.name); });

// A refusal quotes a long input by its start, cut before a whole character.
TEST(RefusedCode, QuotesALongInputByItsStart) {
    // With the leading ohm sign the input has 1 + 1 + 10,000,000 + 1 = 10,000,003 characters, the
    // count expected in the message below. The ohm sign takes two bytes, so a count of bytes would
    // come out higher.
    const std::string code = "4" + std::string(10'000'000, '7') + "Ω";
    const auto read = readSmdCode("Ω" + code);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    const std::string& message = std::get<std::string>(read);
    // The failure texts are cut as well, so that a message that did quote everything would not put
    // ten megabytes into the log.
    EXPECT_LT(message.size(), 200u) << message.substr(0, 200);
    // Searching backwards from position 0 can match only at the very start, so this is a test of
    // how the message begins.
    EXPECT_EQ(message.rfind("\"Ω4777", 0), 0u) << message.substr(0, 200);
    EXPECT_NE(message.find("...\" is no code: a code has 3 or 4 characters, not 10000003"),
              std::string::npos)
        << message.substr(0, 200);
}

// One value with its outcome for all three kinds. The code and its reason form a pair: where the
// code is given, the reason in the row is not looked at.
struct WritingCase {
    const char* name;
    DecimalOhms value;
    const char* threeDigit;  // "" where there is none, then the reason holds `why3`
    const char* why3;
    const char* fourDigit;
    const char* why4;
    const char* eia96;
    const char* why96;
};

class WrittenCodes : public ::testing::TestWithParam<WritingCase> {};

TEST_P(WrittenCodes, GiveEachKindOrWhyNot) {
    const WritingCase& c = GetParam();
    const SmdCodes codes = smdCodesOf(c.value);
    // Holds each kind to one of two outcomes: a code with no reason, or no code with a reason that
    // contains the expected words.
    const auto check = [](const SmdCode& got, const char* code, const char* why) {
        EXPECT_EQ(got.code, code);
        if (*code == '\0') {
            EXPECT_NE(got.whyNone.find(why), std::string::npos) << got.whyNone;
        } else {
            EXPECT_EQ(got.whyNone, "");
        }
    };
    check(codes.threeDigit, c.threeDigit, c.why3);
    check(codes.fourDigit, c.fourDigit, c.why4);
    check(codes.eia96, c.eia96, c.why96);
}

// The rows lie on both sides of each kind's limits. 4750 has three significant digits, too many
// for a 3-digit code, but gives 475 and one zero as 4751, and E96 number 66 with B as 66B. {1, 8}
// is 100 x 10^6, one power past F, the highest EIA-96 letter. {1, 11} is 100 x 10^9, which fits
// 1009 but exceeds the largest 3-digit code, 99 x 10^9.
INSTANTIATE_TEST_SUITE_P(
    Values, WrittenCodes,
    ::testing::Values(
        WritingCase{"e96_4750", {4750, 0}, "", "two significant digits", "4751", "", "66B", ""},
        WritingCase{"e24_4700", {47, 2}, "472", "", "4701", "", "", "not an E96 value"},
        WritingCase{"three_digits_12_3",
                    {123, -1},
                    "",
                    "the value has 3",
                    "12R3",
                    "",
                    "",
                    "not an E96 value"},
        WritingCase{"four_digits",
                    {1234, 0},
                    "",
                    "the value has 4",
                    "",
                    "the value has 4",
                    "",
                    "more than three significant digits"},
        WritingCase{"thousandth",
                    {1, -3},
                    "",
                    "below the smallest 3-digit code, R01",
                    "R001",
                    "",
                    "",
                    "outside the EIA-96 multipliers"},
        WritingCase{"ten_thousandth",
                    {1, -4},
                    "",
                    "below the smallest 3-digit",
                    "",
                    "below the smallest 4-digit code, R001",
                    "",
                    "outside"},
        WritingCase{"top_of_eia96", {976, 5}, "", "two significant", "9765", "", "96F", ""},
        WritingCase{"above_eia96", {1, 8}, "107", "", "1006", "", "", "outside"},
        WritingCase{
            "100G", {1, 11}, "", "above the largest 3-digit code, 999", "1009", "", "", "outside"},
        WritingCase{"10T",
                    {1, 13},
                    "",
                    "above the largest",
                    "",
                    "above the largest 4-digit code, 9999",
                    "",
                    "outside"},
        WritingCase{"zero", {0, 0}, "000", "", "0000", "", "", "no zero-ohm code"},
        WritingCase{"negative", {-47, 0}, "", "negative", "", "negative", "", "negative"}),
    [](const auto& row) { return std::string(row.param.name); });

// Every 3- and 4-character code of digits and at most one R that reads: the value's code of the
// same kind reads as the same value.
TEST(EveryDigitCode, ReadsBackFromTheCodeOfItsValue) {
    int checked = 0;
    for (const int length : {3, 4}) {
        int combinations = 1;
        // Eleven symbols for each place, the ten digits and R: 1331 texts of three characters and
        // 14641 of four.
        for (int i = 0; i < length; ++i) combinations *= 11;
        for (int n = 0; n < combinations; ++n) {
            std::string code;
            // Takes n apart in base 11, lowest place first, with 10 standing for R. For three
            // characters, n = 131 leaves 10, then 0, then 1, which spells R01. The order in which
            // the texts come up does not matter, as all of them are visited.
            for (int rest = n, i = 0; i < length; ++i, rest /= 11) {
                code += rest % 11 == 10 ? 'R' : static_cast<char>('0' + rest % 11);
            }
            const auto read = readSmdCode(code);
            // Texts with several Rs or a misplaced 0 are generated too and dropped here, which
            // keeps the rules of the reader out of this loop.
            if (!std::holds_alternative<SmdReading>(read)) continue;
            const SmdReading& value = std::get<SmdReading>(read);
            // One rule for a leading 0 of a digit code: just before R, or the zero-ohm jumper.
            EXPECT_TRUE(value.kind == SmdKind::Eia96 || code[0] != '0' || code[1] == 'R' ||
                        code.find_first_not_of('0') == std::string::npos)
                << code;
            // Compared within the kind that was read, because a text such as 47R reads as EIA-96
            // and not as a digit code. The new code may differ from the first, as long as it reads
            // as the same value.
            const SmdCode written = codeOfKind(smdCodesOf(value.value), value.kind);
            ASSERT_EQ(written.whyNone, "") << code;
            const auto again = readSmdCode(written.code);
            ASSERT_TRUE(std::holds_alternative<SmdReading>(again)) << code << " " << written.code;
            EXPECT_TRUE(std::get<SmdReading>(again).value.sameValue(value.value))
                << code << " wrote " << written.code;
            ++checked;
        }
    }
    // Of the 15,972 texts more than 10,000 must have been read; without this the test would pass
    // even if the reader refused everything.
    EXPECT_GT(checked, 10'000);
}

// Trailing zeros move into the exponent, so 4700 is {47, 2} and not {4700, 0}, and zero equals a
// default DecimalOhms. These checks use ==, so the form counts here and not only the value.
TEST(DecimalOhms, KeepsFifteenSignificantDigitsOfATypedValue) {
    EXPECT_EQ(decimalOhms(4700.0L), (DecimalOhms{47, 2}));
    EXPECT_EQ(decimalOhms(0.47L), (DecimalOhms{47, -2}));
    // A double holds 2.3 only approximately, and widening it to long double keeps that error.
    // Fifteen digits are few enough to round it away and leave {23, -1}.
    EXPECT_EQ(decimalOhms(static_cast<double>(2.3)), (DecimalOhms{23, -1}));
    EXPECT_EQ(decimalOhms(99e6L), (DecimalOhms{99, 6}));
    // A value without a finite decimal form uses all fifteen digits: fifteen threes x 10^-15.
    EXPECT_EQ(decimalOhms(1.0L / 3), (DecimalOhms{333'333'333'333'333, -15}));
    EXPECT_EQ(decimalOhms(0), (DecimalOhms{}));
}

}  // namespace
}  // namespace barvohm
