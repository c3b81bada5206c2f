// CSV as spreadsheets and KiCad write it: each row a text and the records it must read to.
#include "cli/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barvohm::cli::testing {
namespace {

// Reads CSV texts through CsvReader and compares each record with the one expected: its line, its
// fields and its unclosed-quote flag. A table row gives a text and its separator, and the test
// calls next until it returns false, gathering the records before it compares them. A separate
// test checks that a record reused between calls keeps nothing from the one before.
struct ExpectedRecord {
    std::size_t line;
    std::vector<std::string> fields;
    // Rows leave this out unless the record has a quote that is never closed.
    bool unclosedQuote = false;
};

struct CsvCase {
    std::string name;
    std::string text;
    char separator;
    std::vector<ExpectedRecord> records;
};

void PrintTo(const CsvCase& c, std::ostream* out) {
    *out << c.name;
}

// The name becomes part of the test's name, so it must be unique in the table and free of spaces
// and punctuation.
std::string nameOf(const ::testing::TestParamInfo<CsvCase>& row) {
    return row.param.name;
}

class CsvRecords : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvRecords, ReadInOrderWithTheirLines) {
    const CsvCase& c = GetParam();
    CsvReader reader(c.text, c.separator);
    // One record serves all calls, so its contents are copied out before the next call overwrites
    // them.
    CsvRecord record;
    std::vector<ExpectedRecord> records;
    while (reader.next(record)) {
        records.push_back({record.line, record.fields, record.unclosedQuote});
    }
    // Stops the test on a different count, since the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].line, c.records[i].line) << "record " << i;
        EXPECT_EQ(records[i].fields, c.records[i].fields) << "record " << i;
        EXPECT_EQ(records[i].unclosedQuote, c.records[i].unclosedQuote) << "record " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CsvRecords,
    ::testing::Values(
        CsvCase{"Plain", "a,b,c\n1,2,3\n", ',', {{1, {"a", "b", "c"}}, {2, {"1", "2", "3"}}}},
        CsvCase{"LastLineWithoutLineFeed", "a,b\n1,2", ',', {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        CsvCase{
            "CarriageReturnLineFeed", "a;b\r\n1;2\r\n", ';', {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        CsvCase{"Tabs", "a\tb\n1,5\t2\n", '\t', {{1, {"a", "b"}}, {2, {"1,5", "2"}}}},
        CsvCase{"EmptyFields", ",,\n", ',', {{1, {"", "", ""}}}},
        CsvCase{"EmptyLine", "a\n\nb\n", ',', {{1, {"a"}}, {2, {""}}, {3, {"b"}}}},
        CsvCase{"QuotedSeparatorsAndQuotes",
                "\"R1,R2\",\"10k \"\"A\"\"\",x\n",
                ',',
                {{1, {"R1,R2", "10k \"A\"", "x"}}}},
        CsvCase{"QuotedLineBreakCountsItsLine",
                "\"a\nb\",c\r\nd,e\n",
                ',',
                {{1, {"a\nb", "c"}}, {3, {"d", "e"}}}},
        CsvCase{"QuoteInsideUnquotedField", "5 1/4\" disk,x\n", ',', {{1, {"5 1/4\" disk", "x"}}}},
        CsvCase{"TextAfterClosingQuoteJoins", "\"ab\"cd,e\n", ',', {{1, {"abcd", "e"}}}},
        CsvCase{"UnclosedQuoteTakesOnlyItsLine",
                "R1,\"10k\nR2,4k7\nR3,1M\n",
                ',',
                {{1, {"R1,\"10k"}, true}, {2, {"R2", "4k7"}}, {3, {"R3", "1M"}}}},
        CsvCase{"UnclosedQuoteOnTheLastLine",
                "R1,1k\r\nR2,\"",
                ',',
                {{1, {"R1", "1k"}}, {2, {"R2,\""}, true}}},
        CsvCase{"LoneCarriageReturnStaysInTheField", "a\rb,c\n", ',', {{1, {"a\rb", "c"}}}}),
    nameOf);

// The second record is shorter on purpose: fields left from the first would show as d, b, c.
TEST(CsvReaderMemory, KeepsNoFieldsOfALongerEarlierRecord) {
    CsvReader reader("a,b,c\nd\n", ',');
    CsvRecord record;
    ASSERT_TRUE(reader.next(record));
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, std::vector<std::string>{"d"});
    EXPECT_FALSE(reader.next(record));
}

}  // namespace
}  // namespace barvohm::cli::testing
