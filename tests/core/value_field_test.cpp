// Value fields of parts lists as engineers write them: each row is a field and what it must read
// to, the ohms, not fitted, or unknown with a reason that names the trouble.
#include "core/value_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "row_names.h"

namespace barvohm {
namespace {

struct FieldCase {
    // Owns its text because one row is built at run time from 400 digits.
    std::string field;
    FieldStatus status;
    // Empty for an unknown field, and for a part not fitted whose value is absent or not a single
    // one.
    std::optional<double> ohms;
    std::string reasonPart;  // a part of the reason that an unknown field's reason must hold
};

FieldCase ok(std::string field, double ohms) {
    return {std::move(field), FieldStatus::Ok, ohms, {}};
}
// The value is optional because a field may say only that the part is not fitted ("DNP") or also
// give its value ("10k DNP").
FieldCase notFitted(std::string field, std::optional<double> ohms) {
    return {std::move(field), FieldStatus::NotFitted, ohms, {}};
}
// The part must not be empty: an empty string is found in every reason, so the row would check
// nothing about it.
FieldCase unknown(std::string field, std::string reasonPart) {
    return {std::move(field), FieldStatus::Unknown, std::nullopt, std::move(reasonPart)};
}

// The quotes make spaces at the ends visible, as in "  10k  ".
void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << '"' << c.field << '"';
}

// Inside barvohm, plain testing means barvohm::testing, so googletest needs its leading colons.
// The names must differ within a table, even for fields such as "NA", "N/A" and "(na)", or
// googletest stops before running the tests.
std::string nameOf(const ::testing::TestParamInfo<FieldCase>& row) {
    return testing::textName(row.param.field);
}

class ValueFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ValueFields, ReadToTheirOhmsOrStatus) {
    const FieldCase& c = GetParam();
    const ValueField field = readValueField(c.field);
    EXPECT_EQ(field.status, c.status);
    // Compares exactly, with no tolerance: "4.7K" must give the double 4700 and not a neighbour
    // left by a rounded multiplication. An empty optional equals only another empty one, so this
    // also proves that an unknown field yields no value.
    EXPECT_EQ(field.ohms, c.ohms);
    if (c.status == FieldStatus::Unknown) {
        EXPECT_NE(field.reason.find(c.reasonPart), std::string::npos) << field.reason;
    } else {
        // A field that is not fitted has no reason even when its value cannot be settled, as in
        // "DNP 10k 4k7".
        EXPECT_EQ(field.reason, "");
    }
}

// Comma and point both serve as the decimal mark. Three digits after the mark could also be a
// thousands group, but a prefix or a leading zero settles it: "4.750k" is 4750 and "0,100" is 0.1,
// while "4.700" stays unknown. A small m counts as milli when a unit follows, so "100mohm" is 0.1.
// The literal with the no-break space is split because a hex escape would otherwise take in the
// digits of "10k".
INSTANTIATE_TEST_SUITE_P(PrefixesAndDecimalMarks, ValueFields,
                         ::testing::Values(ok("10k", 10'000), ok("4.7K", 4'700), ok("4,7k", 4'700),
                                           ok("60,2k", 60'200), ok("2.2M", 2'200'000),
                                           ok("1G", 1e9), ok("10MEG", 10'000'000),
                                           ok("1Meg", 1'000'000), ok("470", 470), ok("0", 0),
                                           ok("0.47", 0.47), ok("100mohm", 0.1), ok("50mΩ", 0.05),
                                           ok("4.750k", 4'750), ok("0,100", 0.1),
                                           ok("  10k  ", 10'000),
                                           ok("\xC2\xA0"
                                              "10k",
                                              10'000)),
                         nameOf);

// The letter marks the decimal point and gives the scale at once: "4k7" is 4.7 x 1000 and "1G5" is
// 1.5 x 10^9. With R the scale is one, and the digits may be missing on either side: "R050" is
// 0.050 and "0R" is 0.
INSTANTIATE_TEST_SUITE_P(LetterAsDecimalMark, ValueFields,
                         ::testing::Values(ok("4k7", 4'700), ok("4K7", 4'700), ok("2M2", 2'200'000),
                                           ok("0R15", 0.15), ok("R050", 0.05), ok("R47", 0.47),
                                           ok("4R7", 4.7), ok("1K91", 1'910), ok("10K0", 10'000),
                                           ok("1G5", 1.5e9), ok("4k7Ω", 4'700), ok("0R", 0)),
                         nameOf);

// The unit may be attached or follow a space, and so may the prefix: "2 K" is 2000. The omega
// letter and the ohm sign look alike but differ in their bytes, so each has a row. E after a
// number is the ohm letter, but with digits behind it, as in "4E7", it could be an exponent and
// stays unknown.
INSTANTIATE_TEST_SUITE_P(Units, ValueFields,
                         ::testing::Values(ok("470R", 470), ok("33E", 33), ok("390Ω", 390),
                                           ok("390\xE2\x84\xA6", 390),  // the ohm sign, U+2126
                                           ok("180 kΩ", 180'000), ok("10KOHMS", 10'000),
                                           ok("10kohm", 10'000), ok("100 Ohm", 100),
                                           ok("100 ohms", 100), ok("2 K", 2'000),
                                           ok("10 k", 10'000), ok("4.7 MΩ", 4'700'000),
                                           ok("1r", 1)),
                         nameOf);

// Tolerance, power, voltage, temperature coefficient and package are recognized and passed over,
// so that one value remains. Spaces, underscores, slashes and semicolons separate words, and so
// does a comma followed by a space; a comma between digits is a decimal mark instead. Some
// annotations span two words: the 1/4 in "10k 1/4 W" is known only together with its W, and "1/4"
// alone is unknown.
INSTANTIATE_TEST_SUITE_P(
    Annotations, ValueFields,
    ::testing::Values(ok("10k 1%", 10'000), ok("10k ±0.1 %", 10'000), ok("10k +/-5%", 10'000),
                      ok("10k/R0402", 10'000), ok("R_10k_0402", 10'000), ok("10k 1/4W", 10'000),
                      ok("10k 0.25W", 10'000), ok("10k 1/4 W", 10'000), ok("10k 250mW", 10'000),
                      ok("10k 50ppm", 10'000), ok("10k ±50ppm/K", 10'000),
                      ok("4k7 0603 1% 0.1W 50ppm", 4'700), ok("RES 10K 1% 0603", 10'000),
                      ok("10k_0603_1608Metric", 10'000), ok("10k 200V", 10'000),
                      ok("10k, 1%", 10'000), ok("10k;1%", 10'000), ok("10k (1%)", 10'000),
                      ok("10k SMD", 10'000), ok("470 R", 470),
                      // A word that reads alone is not joined to the number: not 1,0603 ohms.
                      ok("1 R0603", 1)),
    nameOf);

// The mark counts in either case, before or after the value, or joined to it by a hyphen: "1M-DNP"
// keeps 1000000. It also outranks what would make the field unknown, so "DNP NTC 10k" is not
// fitted, while "NTC 10k" has no status but unknown. A phrase must be complete: "do not" alone is
// no mark.
INSTANTIATE_TEST_SUITE_P(
    NotFitted, ValueFields,
    ::testing::Values(notFitted("DNP", std::nullopt), notFitted("dnp", std::nullopt),
                      notFitted("DNF", std::nullopt), notFitted("NF", std::nullopt),
                      notFitted("NA", std::nullopt), notFitted("N/A", std::nullopt),
                      notFitted("n/a", std::nullopt), notFitted("NC", std::nullopt),
                      notFitted("(na)", std::nullopt), notFitted("-DNP", std::nullopt),
                      notFitted("do not populate", std::nullopt),
                      notFitted("Do Not Fit", std::nullopt), notFitted("not fitted", std::nullopt),
                      notFitted("0805, 10k, 1/16W (DNP)", 10'000), notFitted("NA(2.2k/1%)", 2'200),
                      notFitted("1M-DNP", 1'000'000), notFitted("10k DNP", 10'000),
                      notFitted("DNP 4k7", 4'700), notFitted("10k do not populate", 10'000),
                      // Not fitted whatever the value reads to; the value only when it is one.
                      notFitted("DNP 10k 4k7", std::nullopt),
                      notFitted("DNP NTC 10k", std::nullopt)),
    nameOf);

// The common words for "not fitted" in the languages parts lists are written in.
INSTANTIATE_TEST_SUITE_P(
    NotFittedInLanguages, ValueFields,
    ::testing::Values(notFitted("NOSTUFF", std::nullopt), notFitted("NI", std::nullopt),
                      notFitted("d.n.p.", std::nullopt), notFitted("10k D.N.P.", 10'000),
                      notFitted("10k no stuff", 10'000), notFitted("NM", std::nullopt),
                      notFitted("nicht bestücken!", std::nullopt),
                      notFitted("4k7 nicht bestückt", 4'700), notFitted("n.b.", std::nullopt),
                      notFitted("10k non monté", 10'000), notFitted("ne pas monter", std::nullopt),
                      notFitted("10k neosazovat", 10'000), notFitted("NEOSAZENO", std::nullopt),
                      notFitted("10k nie montować", 10'000), notFitted("non montare", std::nullopt),
                      notFitted("10k no montar", 10'000), notFitted("sin montar", std::nullopt)),
    nameOf);

// Fields written around their value: a part number, a note, a series, a slash or a backslash
// between value and annotation, a tolerance without its leading digit, a shunt's small prefix.
INSTANTIATE_TEST_SUITE_P(
    WrittenAroundTheValue, ValueFields,
    ::testing::Values(
        ok("1500 .1%", 1'500), ok("10k .25W", 10'000), ok("2k\\1%", 2'000), ok("243R\\1%", 243),
        ok("220\\", 220), ok("10k - RC0805FR-0710KL", 10'000), ok("82 - 0805W8F820JT5E", 82),
        ok("0R(Board_Mounted)", 0), ok("4k7 [see sheet]", 4'700), ok("0R22/5W", 0.22),
        ok("4.7/5%", 4.7), ok("402K E96 series (tolerance 1%)", 402'000), ok("10k E12", 10'000),
        ok("7.5m 1%", 0.0075), ok("7.5 m 1%", 0.0075), ok("300\xC2\xB5", 300e-6),  // the micro sign
        ok("300\xCE\xBC\xE2\x84\xA6", 300e-6),  // mu and the ohm sign
        ok("300uOhm", 300e-6), ok("RT0603BRD071ML (1M)", 1'000'000),
        ok("RT0603BRD071ML(1M)", 1'000'000), notFitted("RT0603BRD071ML (DNP)", std::nullopt),
        notFitted("0R(not mounted)", 0), notFitted("10k - DNP", 10'000)),
    nameOf);

// Fields close to those above that could mean two things, or hold what is not a fixed resistor.
INSTANTIATE_TEST_SUITE_P(
    NearMissesStayUnknown, ValueFields,
    ::testing::Values(
        unknown("10k - 22k", "two values"), unknown("10k\\22k", "two values"),
        unknown("10k - NTCLE100E3103", "\"NTCLE100E3103\" is neither"),
        unknown("10k - RC0805FR-0710KL 1%", "\"RC0805FR\" is neither"),
        unknown("10k - ERJ3", "\"ERJ3\" is neither"), unknown("10k (4k7)", "two values"),
        unknown("4k7 [see sheet 2]", "\"see\" is neither"),
        unknown("10k (trimmer)", "potentiometer"), unknown("10k (optional)", "\"optional\""),
        unknown("10k (no assembly)", "\"no\" is neither"),
        unknown("10k (\xD0\xBD\xD0\xB5\xD1\x82)", "is neither"),
        unknown("RT0603BRD071ML (1M) 1%", "\"RT0603BRD071ML\" is neither"),
        unknown("RT0603BRD071ML (1M", "\"RT0603BRD071ML\" is neither"),
        unknown("7.5m", "milli or mega"), unknown("1% 7.5m", "milli or mega"),
        unknown("2m2 1%", "milli or mega"), unknown("300u", "\"300u\" is neither"),
        unknown("300uF", "neither"), unknown("E96", "no value"), unknown("1500.1%", "no value")),
    nameOf);

// A field with two plausible readings is refused with a reason, since a wrong value would pass
// unnoticed: "1,000" may be 1 or 1000, "4E7" may be 4.7 or 4 x 10^7, and "1m" may be milli or
// mega. Without a space after its comma, "0805,10k" is one number that starts with a zero, whereas
// "0805, 10k" is a package and a value. The 400 nines exceed the largest double, about 1.8 x
// 10^308.
INSTANTIATE_TEST_SUITE_P(
    NeverGuessed, ValueFields,
    ::testing::Values(
        unknown("", "empty"), unknown("   ", "empty"), unknown("-", "only punctuation"),
        unknown("(;)", "only punctuation"), unknown("NTC 10k", "\"NTC\" marks a thermistor"),
        unknown("10k NTC", "thermistor"), unknown("PTC", "thermistor"),
        unknown("R_0R_22.4A_0603", "\"22.4A\" ends in A, which may be amperes or a"),
        unknown("POT 10k", "potentiometer"), unknown("10k trimmer", "potentiometer"),
        unknown("10kB", "\"10kB\" ends in a potentiometer's taper letter"),
        unknown("100KA", "taper"), unknown("4k7B", "taper"),
        unknown("10k 4k7", "two values: \"10k\" and \"4k7\""), unknown("10k-22k", "two values"),
        unknown("10k+4k7", "two values"),
        unknown("RC0603FR-0710KL", "\"RC0603FR\" is neither a value"),
        unknown("CRCW060310K0FKEA", "neither a value nor a known annotation"),
        unknown("1m", "\"1m\" has an m without a unit"), unknown("1 m", "milli or mega"),
        unknown("2m2", "milli or mega"), unknown("4E7", "exponent or the ohm letter"),
        unknown("1E3", "exponent"), unknown("1,000", "thousands separator"),
        unknown("4.700", "thousands"), unknown("1,000R", "thousands"),
        unknown("470,000", "thousands"), unknown("100.500", "thousands"),
        unknown("1.000,5", "neither"), unknown("0402", "no value"), unknown("1% 0603", "no value"),
        unknown("R", "no value"), unknown("04k7", "starts with a zero"),
        unknown("01R5", "starts with a zero"), unknown("0805,10k", "starts with a zero"),
        unknown("-10k", "neither"), unknown(".47", "neither"), unknown("10k.", "neither"),
        unknown("1e999", "exponent"), unknown(std::string(400, '9') + "k", "too large"),
        unknown("1/4", "neither"), unknown("do not", "\"do\" is neither"),
        unknown("10k\x01", "neither"), unknown("k", "neither")),
    nameOf);

// The word is far too long to quote whole. The reason must keep its first 39 bytes, then the dots,
// and no part of the character that follows.
TEST(ValueFieldReason, QuotesALongWordByItsStartWithoutCuttingACharacter) {
    // Appended in place: GCC 12 warns falsely about the bounds of a concatenated temporary.
    std::string word(39, 'x');
    // Takes more than one byte, starting at the 40th, so a cut that lands inside it has to step
    // back to the last x.
    word += "Ω";
    word.append(1000, 'y');
    const ValueField field = readValueField(word);
    ASSERT_EQ(field.status, FieldStatus::Unknown);
    std::string reason = "\"";
    reason.append(39, 'x');
    reason += "...\" is neither a value nor a known annotation";
    EXPECT_EQ(field.reason, reason);
}

}  // namespace
}  // namespace barvohm
