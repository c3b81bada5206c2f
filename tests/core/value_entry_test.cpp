/*
 * Follows a typed resistance from the key press to the bands and captions. Keys go through
 * Edit1KeyPress, the collected text goes to BoutonOKClick, and the outcome is read back from the
 * selectors, captions and messages of the view. An accepted entry moves the bands and leaves no
 * message, while a refused one gives a message and leaves the state as it was. Texts handed
 * straight to BoutonOKClick stand for pasted ones, which can hold characters that the key filter
 * swallows.
 */
#include <gtest/gtest.h>

#include "calculator_fixture.h"
#include "row_names.h"

namespace barvohm::testing {
namespace {

using S = Selector;
using C = Caption;

const std::string kInvalid = "Nesprávně zadaná hodnota !!!";
const std::string kMinimum = "Minimum 0,1 Ohm";
// The spaces at both ends belong to the message, which is compared byte for byte.
const std::string kMaximum = " Maximum 99 MOhm ";

struct KeyCase {
    char32_t typed;
    // Set in the view before the key arrives; the same comma key gives ',' or '.' depending on it.
    char32_t separator;
    char32_t inserted;  // 0: swallowed
};

// CalculatorFixture is a plain class that other tests create as a local, so the googletest base
// has to be added here.
class KeystrokeFilter : public CalculatorFixture, public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeystrokeFilter, PassesReplacesOrSwallows) {
    view.separator = GetParam().separator;
    EXPECT_EQ(calculator.Edit1KeyPress(GetParam().typed), GetParam().inserted);
}

// The control characters below the space pass, but 0x7F does not. Lower-case k and m come out in
// upper case, the form the entry reader accepts. Signs and both cases of E are swallowed, so a
// sign or an exponent can reach the reader only unfiltered. Digits and separators outside ASCII
// are swallowed too.
INSTANTIATE_TEST_SUITE_P(Keys, KeystrokeFilter,
                         ::testing::Values(KeyCase{U'\b', U',', U'\b'}, KeyCase{0x16, U',', 0x16},
                                           KeyCase{0x1F, U',', 0x1F}, KeyCase{U'0', U',', U'0'},
                                           KeyCase{U'9', U',', U'9'}, KeyCase{U',', U',', U','},
                                           KeyCase{U'.', U',', U','}, KeyCase{U',', U'.', U'.'},
                                           KeyCase{U'.', U'.', U'.'}, KeyCase{U'k', U',', U'K'},
                                           KeyCase{U'K', U',', U'K'}, KeyCase{U'm', U',', U'M'},
                                           KeyCase{U'M', U',', U'M'}, KeyCase{U' ', U',', 0},
                                           KeyCase{U'+', U',', 0}, KeyCase{U'-', U',', 0},
                                           KeyCase{U'E', U',', 0}, KeyCase{U'e', U',', 0},
                                           KeyCase{U'a', U',', 0}, KeyCase{0x7F, U',', 0},
                                           KeyCase{U'é', U',', 0}, KeyCase{U'\u066B', U',', 0},
                                           KeyCase{U'\u0660', U',', 0}),
                         [](const auto& row) {
                             // Both parts are needed for a unique name, since the comma and the
                             // point are each typed under both separators.
                             return characterName(row.param.typed) + "_with_" +
                                    characterName(row.param.separator) + "_separator";
                         });

struct EntryCase {
    const char* entry;
    // Shared by both band counts. Four bands set the third digit too but leave it out of the
    // value: 12300 gives 1, 2, 3 and shows "12 K".
    std::array<int, 3> digits;
    // One higher than multiplier5 except for zero, because four bands read one digit fewer: 12300
    // is 12 x 1000 at position 5, or 123 x 100 at position 4.
    int multiplier4;
    const char* value4;
    int multiplier5;
    const char* value5;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << '"' << c.entry << '"';
}

class AcceptedEntries : public CalculatorFixture,
                        public ::testing::TestWithParam<std::tuple<EntryCase, int, char32_t>> {};

// A lambda inside the macro call would not do here: the preprocessor would take the commas of the
// structured binding for argument separators.
std::string typedEntryName(const ::testing::TestParamInfo<AcceptedEntries::ParamType>& row) {
    const auto& [c, bandCount, separator] = row.param;
    return textName(c.entry) + "_" + std::to_string(bandCount) + "bands_" +
           characterName(separator) + "_separator";
}

// The entry typed through the filter, so a comma or a point becomes the locale separator.
TEST_P(AcceptedEntries, SetTheBandsForTheBandCount) {
    const auto& [c, bandCount, separator] = GetParam();
    view.separator = separator;
    // No row expects the digit 6, so a digit band that the entry fails to set shows up, even where
    // 0 is expected.
    setBands(bandCount, {6, 6, 6}, 6, 0);
    std::string typed;
    for (const char key : std::string(c.entry)) {
        // The cast keeps a byte above 0x7F from turning into a huge character through its sign. A
        // swallowed key would append a NUL here, so the rows hold only keys that pass the filter.
        typed += static_cast<char>(calculator.Edit1KeyPress(static_cast<unsigned char>(key)));
    }

    calculator.BoutonOKClick(typed);
    EXPECT_TRUE(view.messages.empty());
    const bool four = bandCount == 4;
    EXPECT_EQ(at(S::ComboBoxMultipl), four ? c.multiplier4 : c.multiplier5);
    EXPECT_EQ(at(S::ComboBoxChiffre1), c.digits[0]);
    EXPECT_EQ(at(S::ComboBoxChiffre2), c.digits[1]);
    EXPECT_EQ(at(S::ComboBoxChiffre3), c.digits[2]);
    std::string value = four ? c.value4 : c.value5;
    if (separator == U'.') std::replace(value.begin(), value.end(), ',', '.');
    EXPECT_EQ(text(C::LabelValeur), value);
    EXPECT_EQ(at(S::ComboBoxTolerance), 0) << "the tolerance stays";
    EXPECT_EQ(calculator.NbAnneaux(), bandCount) << "the band count stays";
}

// A letter can take the place of the decimal mark: "K12" is 0,12 K, so it shows "120". Values from
// 1000 up round to whole ohms before the digits are taken, which carries 9999,6 to 10 K, but
// further digits are cut: 12900 shows "12 K" on four bands, not "13 K". An entry without digits
// counts as zero.
INSTANTIATE_TEST_SUITE_P(
    TypicalEntries, AcceptedEntries,
    ::testing::Combine(::testing::Values(EntryCase{"12300", {1, 2, 3}, 5, "12 K", 4, "12,3 K"},
                                         EntryCase{"12,3K", {1, 2, 3}, 5, "12 K", 4, "12,3 K"},
                                         EntryCase{"12K3", {1, 2, 3}, 5, "12 K", 4, "12,3 K"},
                                         EntryCase{"4,7K", {4, 7, 0}, 4, "4,7 K", 3, "4,7 K"},
                                         EntryCase{"4.7k", {4, 7, 0}, 4, "4,7 K", 3, "4,7 K"},
                                         EntryCase{"1K5", {1, 5, 0}, 4, "1,5 K", 3, "1,5 K"},
                                         EntryCase{"2M2", {2, 2, 0}, 7, "2,2 M", 6, "2,2 M"},
                                         EntryCase{"99M", {9, 9, 0}, 8, "99 M", 7, "99 M"},
                                         EntryCase{"2,3", {2, 3, 0}, 1, "2,3", 0, "2,3"},
                                         EntryCase{"1239,5", {1, 2, 4}, 4, "1,2 K", 3, "1,24 K"},
                                         EntryCase{"9999,6", {1, 0, 0}, 5, "10 K", 4, "10 K"},
                                         EntryCase{"0,9996", {1, 0, 0}, 1, "1", 0, "1"},
                                         EntryCase{"12900", {1, 2, 9}, 5, "12 K", 4, "12,9 K"},
                                         EntryCase{"12,3K4", {1, 2, 3}, 5, "12 K", 4, "12,3 K"},
                                         EntryCase{"12K34", {1, 2, 3}, 5, "12 K", 4, "12,3 K"},
                                         EntryCase{"1K2,3", {1, 0, 0}, 4, "1 K", 3, "1 K"},
                                         EntryCase{"12K", {1, 2, 0}, 5, "12 K", 4, "12 K"},
                                         EntryCase{"K12", {1, 2, 0}, 3, "120", 2, "120"},
                                         EntryCase{"1.000", {1, 0, 0}, 1, "1", 0, "1"},
                                         EntryCase{"99000000", {9, 9, 0}, 8, "99 M", 7, "99 M"},
                                         EntryCase{"K", {0, 0, 0}, 2, "0", 2, "0"},
                                         EntryCase{"M", {0, 0, 0}, 2, "0", 2, "0"},
                                         EntryCase{"", {0, 0, 0}, 2, "0", 2, "0"}),
                       ::testing::Values(4, 5), ::testing::Values(U',', U'.')),
    typedEntryName);

struct BelowOneOhmCase {
    const char* entry;
    std::array<int, 3> digits4;  // multiplier "x 0,01"; the third digit hidden
    const char* value4;
    std::array<int, 3> digits5;  // multiplier "x 0,01" behind a leading black band
    const char* value5;
};

void PrintTo(const BelowOneOhmCase& c, std::ostream* out) {
    *out << '"' << c.entry << '"';
}

class BelowOneOhm : public CalculatorFixture, public ::testing::TestWithParam<BelowOneOhmCase> {};

// Five bands have no multiplier below "x 0,01", so they read such values to two digits as well.
TEST_P(BelowOneOhm, KeepsTheMultiplierAtItsLowestPosition) {
    const BelowOneOhmCase& c = GetParam();
    for (int bandCount : {4, 5}) {
        SCOPED_TRACE(bandCount);
        // Comes before the entry, because the digits are worked out for the band count in force.
        calculator.ChooseBandCount(bandCount);
        calculator.BoutonOKClick(c.entry);
        const auto& digits = bandCount == 4 ? c.digits4 : c.digits5;
        EXPECT_EQ(at(S::ComboBoxChiffre1), digits[0]);
        EXPECT_EQ(at(S::ComboBoxChiffre2), digits[1]);
        EXPECT_EQ(at(S::ComboBoxChiffre3), digits[2]);
        EXPECT_EQ(at(S::ComboBoxMultipl), 0);
        EXPECT_EQ(text(C::LabelValeur), bandCount == 4 ? c.value4 : c.value5);
    }
    EXPECT_TRUE(view.messages.empty());
}

// The digits are cut, not rounded: 0,999 shows "0,99" for both band counts. With five bands 0,3125
// becomes 031 x 0,01, so the leading zero costs a digit.
INSTANTIATE_TEST_SUITE_P(
    Entries, BelowOneOhm,
    ::testing::Values(BelowOneOhmCase{"0,47", {4, 7, 0}, "0,47", {0, 4, 7}, "0,47"},
                      BelowOneOhmCase{"0,3125", {3, 1, 2}, "0,31", {0, 3, 1}, "0,31"},
                      BelowOneOhmCase{"0,1", {1, 0, 0}, "0,1", {0, 1, 0}, "0,1"},
                      BelowOneOhmCase{"0,999", {9, 9, 9}, "0,99", {0, 9, 9}, "0,99"}),
    [](const auto& row) { return textName(row.param.entry); });

struct RefusedCase {
    std::string entry;
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << '"' << c.entry << '"';
}

class RefusedEntries : public CalculatorFixture, public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedEntries, ShowTheirMessageAndChangeNothing) {
    // Digits, multiplier and tolerance are all nonzero, so a refusal that resets the bands to zero
    // would be noticed.
    setBands(5, {4, 7, 5}, 3, 2);
    const auto positions = view.positions();
    const auto captions = view.captions();
    const long double value = calculator.Valeur();

    calculator.BoutonOKClick(GetParam().entry);
    // Comparing the whole list also catches a second message for the same entry.
    EXPECT_EQ(view.messages, std::vector<std::string>{GetParam().message});
    EXPECT_EQ(view.positions(), positions);
    EXPECT_EQ(view.captions(), captions);
    EXPECT_EQ(calculator.Valeur(), value);
}

// The form is judged before the limits, so -0,0001 is invalid rather than below the minimum. A
// number too large for a double is invalid as well: 1E400 is, and so is 1E308K, whose prefix takes
// it to 1E311, while 1E308 alone is merely above the maximum. "4,7k" is refused because nothing
// has raised its k to upper case. 99,000001M is one ohm over the limit.
INSTANTIATE_TEST_SUITE_P(
    Messages, RefusedEntries,
    ::testing::Values(RefusedCase{"1K2M", kInvalid}, RefusedCase{"1K5K", kInvalid},
                      RefusedCase{"1,2,3", kInvalid}, RefusedCase{"4,7k", kInvalid},
                      RefusedCase{"1 000", kInvalid}, RefusedCase{"1E400", kInvalid},
                      RefusedCase{"1E308K", kInvalid}, RefusedCase{"abc", kInvalid},
                      RefusedCase{"+", kInvalid}, RefusedCase{"-4,7", kInvalid},
                      RefusedCase{"-0,0001", kInvalid}, RefusedCase{"-1K", kInvalid},
                      RefusedCase{"0,0005", kMinimum}, RefusedCase{"0,09", kMinimum},
                      RefusedCase{"1E-300", kMinimum}, RefusedCase{"100M", kMaximum},
                      RefusedCase{"99,000001M", kMaximum}, RefusedCase{"1E308", kMaximum}),
    [](const auto& row) { return textName(row.param.entry); });

struct PastedCase {
    std::string entry;
    const char* value;
};

class PastedEntries : public CalculatorFixture, public ::testing::TestWithParam<PastedCase> {};

TEST_P(PastedEntries, AreReadUnfiltered) {
    calculator.BoutonOKClick(GetParam().entry);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(text(C::LabelValeur), GetParam().value);
}

// Spaces may stand at the ends and before the prefix, though not between digits as in "1 000". An
// exponent without digits is ignored, so "12E" reads as 12. 1E-400 is too small for a double and
// becomes 0, which is accepted although it lies below the minimum of 0,1.
INSTANTIATE_TEST_SUITE_P(Texts, PastedEntries,
                         ::testing::Values(PastedCase{" 4,7 K", "4,7 K"},
                                           PastedCase{"4,7 K ", "4,7 K"}, PastedCase{"4E3", "4 K"},
                                           PastedCase{"12E", "12"}, PastedCase{"-0", "0"},
                                           PastedCase{"+47", "47"}, PastedCase{"1E-400", "0"}),
                         [](const auto& row) { return textName(row.param.entry); });

// Hands the numbers over directly, without the text reader. Messages pile up in the view, so one
// check at the end covers both limits.
TEST(ValueEntry, LimitsThemselvesAreAccepted) {
    CalculatorFixture f;
    f.calculator.AppliquerValeur(0.1);
    f.calculator.AppliquerValeur(99e6);
    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_EQ(f.text(C::LabelValeur), "99 M");
}

}  // namespace
}  // namespace barvohm::testing
