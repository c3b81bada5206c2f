// bom FILE: parts lists in the forms KiCad and spreadsheets write, and files that are not what
// they should be; every resistor row gives one record, in the file's order.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "program_run.h"

namespace barvohm::cli::testing {
namespace {

using nlohmann::json;
using Rows = std::vector<std::vector<std::string>>;

// KiCad's default export from its symbol fields table.
const Rows kKicadList = {
    {"Reference", "Value", "Datasheet", "Footprint", "Qty", "DNP"},
    {"C1", "100n", "~", "Capacitor_SMD:C_0603_1608Metric", "1", ""},
    {"R1,R2", "10k", "~", "Resistor_SMD:R_0603_1608Metric", "2", ""},
    {"R3", "4k7 1%", "~", "Resistor_SMD:R_0603_1608Metric", "1", ""},
    {"R4", "4.75k", "~", "Resistor_SMD:R_0603_1608Metric", "1", ""},
    {"R5", "NTC 10k", "~", "", "1", ""},
    {"R6", "1M", "~", "", "1", "DNP"},
    {"RV1", "10k", "~", "", "1", ""},
    {"U1", "LM358", "~", "", "1", ""},
};

// C1 and U1 leave no record, while RV1 gives one that says it is no fixed resistor. The colours
// belong to the nearest E24 member and the SMD codes to the value read: R4 shows the bands of 4,7
// K but the code 4751, 475 x 10. R4 is also the one row counted as not standard, since 4,75 K is
// missing from E24. A "-" stands where a value has no code of that kind.
const std::string kKicadRecords =
    "R1,R2\t10k\tok\t10 K\tin E3 E6 E12 E24 E48 E96 E192\tE24 10 K\tbrown black orange gold\tSMD "
    "103 1002 01C\n"
    "R3\t4k7 1%\tok\t4,7 K\tin E3 E6 E12 E24 E192\tE24 4,7 K\tyellow violet red gold\tSMD 472 4701 "
    "-\n"
    "R4\t4.75k\tok\t4,75 K\tin E96 E192\tE24 4,7 K\tyellow violet red gold\tSMD - 4751 66B\n"
    "R5\tNTC 10k\tunknown\t\"NTC\" marks a thermistor, not a fixed resistor\n"
    "R6\t1M\tnot_fitted\t1 M\tin E3 E6 E12 E24 E48 E96 E192\tE24 1 M\tbrown black green gold\tSMD "
    "105 1004 01E\n"
    "RV1\t10k\tunknown\t\"RV1\" designates no fixed resistor\n"
    "rows 6, read 3, not fitted 1, unknown 2, not standard in E24 1\n";

// The same rows are written in each of these forms, so a difference in the output can come only
// from the form.
struct CsvForm {
    // The name becomes part of the test name, so it may hold only letters, digits and underscores.
    std::string name;
    char separator;
    // When false, only a field that contains the separator is quoted.
    bool quoteAll;
    std::string lineEnd;
    bool byteOrderMark;
};

// Quote characters inside a field are not doubled, so the rows given must not contain any. Each
// row, the last included, ends with the form's line end.
std::string csvOf(const Rows& rows, const CsvForm& form) {
    std::string text = form.byteOrderMark ? "\xEF\xBB\xBF" : "";
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += form.separator;
            // "R1,R2" shows why this depends on the form: with commas it must be quoted or it
            // would split into two fields, with semicolons or tabs it can stand bare.
            const bool quote = form.quoteAll || row[i].find(form.separator) != std::string::npos;
            text += quote ? '"' + row[i] + '"' : row[i];
        }
        text += form.lineEnd;
    }
    return text;
}

void PrintTo(const CsvForm& form, std::ostream* out) {
    *out << form.name;
}

class KicadListForms : public ::testing::TestWithParam<CsvForm> {};

TEST_P(KicadListForms, ReadToTheSameRecords) {
    // The option sets the decimal separator of the output, not that of the file: 4.75k is read
    // with its point in each form and printed as 4,75 K.
    const ProgramRun run = runCli({"--separator", ",", "bom", "-"}, csvOf(kKicadList, GetParam()));
    EXPECT_EQ(run.status, 1);  // R5 and RV1
    EXPECT_EQ(run.out, kKicadRecords);
    // Rows that cannot be read are records on standard output; they change the status but write
    // nothing to standard error.
    EXPECT_EQ(run.err, "");
}

// The forms mix separators, quoting, line ends and the byte order mark. The mark stands right
// before the first header name, so a reader that kept it would not recognise "Reference", and in
// the quoted form would not see the opening quote at the start either.
INSTANTIATE_TEST_SUITE_P(
    Exports, KicadListForms,
    ::testing::Values(CsvForm{"KicadQuotedCommas", ',', true, "\n", false},
                      CsvForm{"QuotedOnlyWhereNeeded", ',', false, "\n", false},
                      CsvForm{"Semicolons", ';', false, "\r\n", false},
                      CsvForm{"Tabs", '\t', false, "\n", false},
                      CsvForm{"SpreadsheetWithByteOrderMarkAndCrlf", ';', true, "\r\n", true},
                      CsvForm{"CommasWithByteOrderMark", ',', false, "\n", true}),
    [](const auto& row) { return row.param.name; });

TEST(BomJson, GivesEveryKeyOfAReadRowAndTheSummary) {
    // The series is given in lower case, and the records must name it "E96". The form's name is
    // empty because csvOf does not use it.
    const ProgramRun run = runCli({"--json", "--separator", ".", "bom", "--series", "e96", "-"},
                                  csvOf(kKicadList, {"", ',', true, "\n", false}));
    ASSERT_EQ(run.status, 1);
    const std::vector<json> lines = jsonRecords(run.out);
    // Six resistor rows and the summary make seven; C1 and U1 have no record here either.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], json::parse(R"({"line":5,"designators":"R4","input":"4.75k",
        "status":"ok","fitted":true,"ohms":4750,
        "standard":{"E3":false,"E6":false,"E12":false,"E24":false,"E48":false,"E96":true,
                    "E192":true},
        "nearest":{"series":"E96","ohms":4750,"text":"4.75 K"},
        "positions":[4,7,5,3,2],"colours":["yellow","violet","green","brown","brown"],
        "colours_cs":["žlutá","fialov","zele"," hnědá"," hnědá"],
        "smd_codes":{"three_digit":{"none":"a 3-digit code carries two significant digits; the value has 3"},
                     "four_digit":{"code":"4751"},"eia96":{"code":"66B"}}})"));
    // An unknown row has a reason in place of the value and everything derived from it.
    EXPECT_EQ(lines[3], json::parse(R"({"line":6,"designators":"R5","input":"NTC 10k",
        "status":"unknown","fitted":true,
        "reason":"\"NTC\" marks a thermistor, not a fixed resistor"})"));
    EXPECT_EQ(lines[4]["status"], "not_fitted");
    EXPECT_EQ(lines[4]["fitted"], false);
    // A part that is not fitted is still read, so its value is there although "fitted" is false.
    EXPECT_EQ(lines[4]["ohms"], 1000000);
    // The row that is not standard is another one than with E24: 4,7 K is missing from E96, while
    // 4,75 K belongs to it.
    EXPECT_EQ(lines[6], json::parse(R"({"summary":{"rows":6,"read":3,"not_fitted":1,
        "unknown":2,"not_standard":1,"series":"E96"}})"));
}

struct SmdColumnCase {
    // The field is written to the file without quotes, so it must not contain a separator, a quote
    // or a line feed.
    std::string field;
    std::string codes;  // the row's last field; empty when it has none
};

void PrintTo(const SmdColumnCase& c, std::ostream* out) {
    *out << c.field;
}

class SmdColumn : public ::testing::TestWithParam<SmdColumnCase> {};

TEST_P(SmdColumn, GivesTheCodesOfTheValueReadNotOfItsNearestMember) {
    // A file with the single column "Value" keeps the test to the reading of one field. The status
    // is not checked, because some of the rows are meant to be unknown.
    const ProgramRun run = runCli({"bom", "-"}, "Value\n" + GetParam().field + "\n");
    // The first line is the row's record; the summary after it is cut off.
    const std::string row = run.out.substr(0, run.out.find('\n'));
    const std::size_t codes = row.find("\tSMD ");
    // Adding 1 skips the tab that was searched for. Without the column the result is empty, which
    // is what the rows with no readable value expect.
    EXPECT_EQ(codes == std::string::npos ? "" : row.substr(codes + 1), GetParam().codes) << row;
}

// 60.2k has three significant digits, so no 3-digit code can hold it, while 6022 is 602 x 100. It
// is no E96 value either, and so it has no EIA-96 code. 100M still gives 107, 10 x 10^7. "1M DNP"
// keeps its codes, since the annotation does not hide the value. The tests are named by index
// because a field such as 4.75k is no valid test name.
INSTANTIATE_TEST_SUITE_P(Values, SmdColumn,
                         ::testing::Values(SmdColumnCase{"10k", "SMD 103 1002 01C"},
                                           SmdColumnCase{"4.75k", "SMD - 4751 66B"},
                                           SmdColumnCase{"60.2k", "SMD - 6022 -"},
                                           SmdColumnCase{"0R15", "SMD R15 0R15 18Z"},
                                           SmdColumnCase{"0", "SMD 000 0000 -"},
                                           // Beyond the window's bands, the codes still carry it.
                                           SmdColumnCase{"100M", "SMD 107 1006 -"},
                                           SmdColumnCase{"1M DNP", "SMD 105 1004 01E"},
                                           SmdColumnCase{"DNP", ""}, SmdColumnCase{"10kB", ""}),
                         [](const auto& row) { return "row" + std::to_string(row.index); });

// A row holds a whole file as text and the three things a run leaves behind: its status and both
// output streams.
struct BadFileCase {
    std::string name;
    std::string text;
    // These go between the command and the "-" that makes it read standard input.
    std::vector<std::string> options;
    // The rows expect 1 for a file or row that cannot be read, 2 when a column cannot be found,
    // and 0 when each resistor row is read.
    int status;
    std::string out;
    std::string err;
};

void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

class BadFiles : public ::testing::TestWithParam<BadFileCase> {};

// Both streams are compared in full. A file refused as a whole gives only a message, while a bad
// row gives a record in its place and leaves standard error empty.
TEST_P(BadFiles, GiveAClearMessageAndKeepEveryOtherRowInOrder) {
    const BadFileCase& c = GetParam();
    std::vector<std::string> arguments = {"--separator", ",", "bom"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back("-");
    const ProgramRun run = runCli(arguments, c.text);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

// These are 1048576 bytes, the length that the message about the value field quotes.
const std::string kMegabyte(1 << 20, 'x');

// In the binary row the literal is split after \x7F because the E that follows would be taken as
// another hex digit, and the length of 7 keeps the zero byte at offset 4. A value field that is
// too long is echoed by its first 200 bytes and "...", but the same length in a column that is not
// read does no harm. In "MissingColumn" the row "4k7" counts as unknown, while the row with two
// empty fields leaves no record, so the summary says 3 rows.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFiles,
    ::testing::Values(
        BadFileCase{"Binary",
                    std::string("\x7F"
                                "ELF\0\x02\x01",
                                7) +
                        "Reference,Value\nR1,10k\n",
                    {},
                    1,
                    "",
                    "barvohm-cli: -: the file is binary, not CSV text (a zero byte at offset 4)\n"},
        BadFileCase{"Utf16",
                    "\xFF\xFER\0e\0f\0",
                    {},
                    1,
                    "",
                    "barvohm-cli: -: the file is UTF-16 text; save it as UTF-8 CSV\n"},
        BadFileCase{"NoValueColumn",
                    "Reference,Resistance\nR1,10k\n",
                    {},
                    2,
                    "",
                    "barvohm-cli: -: no header line names a column \"Value\"; name the value "
                    "column with --value-column\n"},
        BadFileCase{"NamedDesignatorColumnMissing",
                    "Reference,Value\nR1,10k\n",
                    {"--designator-column", "Part"},
                    2,
                    "",
                    "barvohm-cli: -: the header on line 1 has no column named \"Part\"\n"},
        BadFileCase{
            "MegabyteValueField",
            "Reference,Value\nR1,10k\nR2," + kMegabyte + "\nR3,4k7\n",
            {},
            1,
            "R1\t10k\tok\t10 K\tin E3 E6 E12 E24 E48 E96 E192\tE24 10 K\tbrown black "
            "orange gold\tSMD 103 1002 01C\nR2\t" +
                kMegabyte.substr(0, 200) +
                "...\tunknown\tthe value field is 1048576 bytes long, longer than any "
                "value\nR3\t4k7\tok\t4,7 K\tin E3 E6 E12 E24 E192\tE24 4,7 K\tyellow violet "
                "red gold\tSMD 472 4701 -\nrows 3, read 2, not fitted 0, unknown 1, not standard "
                "in E24 "
                "0\n",
            ""},
        BadFileCase{"MegabyteLineOfAnotherPart",
                    "Reference,Value,Description\nC1,1u," + kMegabyte + "\nR1,10k,\n",
                    {"--series", "E3"},
                    0,
                    "R1\t10k\tok\t10 K\tin E3 E6 E12 E24 E48 E96 E192\tE3 10 K\tbrown black "
                    "orange gold\tSMD 103 1002 01C\nrows 1, read 1, not fitted 0, unknown 0, not "
                    "standard in E3 0\n",
                    ""},
        BadFileCase{"MissingColumn",
                    "Value,Reference\n10k,R1\n4k7\n,\n1k,R3\n",
                    {"--series", "E12"},
                    1,
                    "R1\t10k\tok\t10 K\tin E3 E6 E12 E24 E48 E96 E192\tE12 10 K\tbrown black "
                    "orange gold\tSMD 103 1002 01C\n\t\tunknown\tthe row has 1 field; its 2nd "
                    "field is missing\n"
                    "R3\t1k\tok\t1 K\tin E3 E6 E12 E24 E48 E96 E192\tE12 1 K\tbrown black red "
                    "gold\tSMD 102 1001 01B\nrows 3, read 2, not fitted 0, unknown 1, not standard "
                    "in E12 0\n",
                    ""},
        // The twelfth ordinal is no "12nd".
        BadFileCase{"TwelfthFieldMissing",
                    "A,B,C,D,E,F,G,H,I,J,Reference,Value\nx,y,z\n",
                    {},
                    1,
                    "\t\tunknown\tthe row has 3 fields; its 12th field is missing\n"
                    "rows 1, read 0, not fitted 0, unknown 1, not standard in E24 0\n",
                    ""},
        // A DNP column that says false, 0 or no, in any case and with blanks, marks a part fitted.
        BadFileCase{"DnpColumnSayingFitted",
                    "Reference,Value,DNP\nR1,10k,false\nR2,10k, 0\nR3,10k,No\nR4,10k,DNP\n",
                    {},
                    0,
                    "R1\t10k\tok\t10 K\tin E3 E6 E12 E24 E48 E96 E192\tE24 10 K\tbrown black "
                    "orange gold\tSMD 103 1002 01C\n"
                    "R2\t10k\tok\t10 K\tin E3 E6 E12 E24 E48 E96 E192\tE24 10 K\tbrown black "
                    "orange gold\tSMD 103 1002 01C\n"
                    "R3\t10k\tok\t10 K\tin E3 E6 E12 E24 E48 E96 E192\tE24 10 K\tbrown black "
                    "orange gold\tSMD 103 1002 01C\n"
                    "R4\t10k\tnot_fitted\t10 K\tin E3 E6 E12 E24 E48 E96 E192\tE24 10 K\tbrown "
                    "black orange gold\tSMD 103 1002 01C\n"
                    "rows 4, read 3, not fitted 1, unknown 0, not standard in E24 0\n",
                    ""},
        BadFileCase{"UnclosedQuote",
                    "Reference,Value\nR1,\"10k\nR2,4k7\n",
                    {},
                    1,
                    "\tR1,\"10k\tunknown\ta quote opens on this line and is never closed\n"
                    "R2\t4k7\tok\t4,7 K\tin E3 E6 E12 E24 E192\tE24 4,7 K\tyellow violet red "
                    "gold\tSMD 472 4701 -\n"
                    "rows 2, read 1, not fitted 0, unknown 1, not standard in E24 0\n",
                    ""},
        // The quote left open after 4k7 would close at the next line's first quote and take R3
        // into R2's value: the line is read alone and says so, and R3 keeps its row.
        BadFileCase{"QuoteClosedOnALaterLineBeforeText",
                    "\"Reference\",\"Value\"\n\"R1\",\"10k\"\n\"R2\",\"4k7\n\"R3\",\"1M\"\n"
                    "\"R4\",\"1k\"\n",
                    {},
                    1,
                    "R1\t10k\tok\t10 K\tin E3 E6 E12 E24 E48 E96 E192\tE24 10 K\tbrown black "
                    "orange gold\tSMD 103 1002 01C\n"
                    "\t\"R2\",\"4k7\tunknown\ta quote opens on this line and closes on line 4 with "
                    "text after it; this line is read alone\n"
                    "R3\t1M\tok\t1 M\tin E3 E6 E12 E24 E48 E96 E192\tE24 1 M\tbrown black green "
                    "gold\tSMD 105 1004 01E\n"
                    "R4\t1k\tok\t1 K\tin E3 E6 E12 E24 E48 E96 E192\tE24 1 K\tbrown black red "
                    "gold\tSMD 102 1001 01B\n"
                    "rows 4, read 3, not fitted 0, unknown 1, not standard in E24 0\n",
                    ""},
        // A row of several kinds of parts keeps its resistors' designators.
        BadFileCase{"MixedDesignators",
                    "Reference,Value\n\"C5,R7\",10k\n\"C1 C2\",100n\n\"D1, RV2\",10k\n",
                    {},
                    1,
                    "R7\t10k\tok\t10 K\tin E3 E6 E12 E24 E48 E96 E192\tE24 10 K\tbrown black "
                    "orange gold\tSMD 103 1002 01C\n"
                    "RV2\t10k\tunknown\t\"RV2\" designates no fixed resistor\n"
                    "rows 2, read 1, not fitted 0, unknown 1, not standard in E24 0\n",
                    ""}),
    [](const auto& row) { return row.param.name; });

TEST(GenericList, ReadsTheNamedColumnsAfterLinesBeforeTheHeader) {
    // The header is the third line: the two before it have no column of the names asked for. The
    // name "resistance" matches "Resistance", so case does not count. Semicolons separate the
    // fields, which lets 60,2k keep its decimal comma without quotes.
    const ProgramRun run =
        runCli({"--separator", ",", "bom", "--value-column", "resistance", "--designator-column",
                "Part", "--series", "E48", "-"},
               "Exported 2026-12-15\n\nPart;Qty;Resistance\nR7;3;60,2k\nR8;1;0R15 DNP\n");
    EXPECT_EQ(run.status, 0);
    // 60,2 K is 1,2 K from 59 K and 1,7 K from 61,9 K, so E48 gives 59 K. Neither value is in E48,
    // yet the summary counts only one as not standard, because R8 is not fitted.
    EXPECT_EQ(run.out,
              "R7\t60,2k\tok\t60,2 K\tin none\tE48 59 K\tgreen white black red red\tSMD - 6022 -\n"
              // 0,147 on 5 bands: the lowest multiplier, x 0,01, leaves two digits.
              "R8\t0R15 DNP\tnot_fitted\t0,15\tin E6 E12 E24 E96 E192\tE48 0,147\t"
              "black brown yellow silver red\tSMD R15 0R15 18Z\n"
              "rows 2, read 1, not fitted 1, unknown 0, not standard in E48 1\n");
}

TEST(GenericList, WithoutADesignatorColumnKeepsEveryRow) {
    // Without designators nothing tells that 100n is a capacitor, so the row is kept as unknown,
    // unlike C1 in the KiCad list, which is passed over.
    const ProgramRun run = runCli({"--separator", ",", "bom", "-"}, "Value\n100n\n220R\n");
    EXPECT_EQ(run.status, 1);
    // The designator field is empty but still there, so each record begins with a tab and the
    // columns stay in place.
    EXPECT_EQ(run.out,
              "\t100n\tunknown\t\"100n\" is neither a value nor a known annotation\n"
              "\t220R\tok\t220\tin E3 E6 E12 E24\tE24 220\tred red brown gold\tSMD 221 2200 -\n"
              "rows 2, read 1, not fitted 0, unknown 1, not standard in E24 0\n");
}

TEST(BomFile, ReadsAFileByItsName) {
    // TempDir ends with a path separator, so the name can be appended directly.
    const std::string path = ::testing::TempDir() + "bom_test_list.csv";
    {
        // The inner block closes the stream before the program opens the file; otherwise the text
        // could still be in the buffer. Binary mode keeps \r\n as written on systems that
        // translate line ends.
        std::ofstream file(path, std::ios::binary);
        file << "Reference;Value\r\nR1;2M2\r\n";
    }
    const ProgramRun run = runCli({"--separator", ",", "bom", path});
    // The file is removed before the checks, so it does not stay behind when one of them fails.
    std::remove(path.c_str());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(
        run.out,
        "R1\t2M2\tok\t2,2 M\tin E3 E6 E12 E24\tE24 2,2 M\tred red green gold\tSMD 225 2204 -\n"
        "rows 1, read 1, not fitted 0, unknown 0, not standard in E24 0\n");
}

TEST(BomFile, ThatCannotBeReadIsAnInputError) {
    const ProgramRun run = runCli({"bom", ::testing::TempDir() + "no_such_list.csv"});
    // A file that cannot be opened gives 3, as a failing stream does in batch mode, and not the 1
    // of a file whose contents are refused.
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
    // Only the end of the path and the system's reason are looked for, since the temporary
    // directory differs between machines.
    EXPECT_NE(run.err.find("no_such_list.csv: No such file or directory"), std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace barvohm::cli::testing
