// Records of a CSV text as spreadsheets and KiCad write them (RFC 4180, with the separator of the
// file): a field in double quotes may hold separators, line breaks and doubled quotes; lines end
// in LF or CRLF, and the last may end without. Lenient where hand-made files are: a quote inside
// an unquoted field is a character of it, and text after a closing quote joins the field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace barvohm::cli {

struct CsvRecord {
    std::size_t line = 0;  // where the record starts, from 1
    std::vector<std::string> fields;
    // A quote opened and never closed, or closed on a later line with text after it where a
    // separator or the line's end belongs ("R2","4k7 and on the next line "R3","1M": the quote
    // before R3 is the one that opens R3's field): rather than take the next lines into one
    // field, the record is its first line alone, as one field, and reading goes on at the next
    // line.
    bool unclosedQuote = false;
    std::size_t closingLine = 0;  // the line of that closing quote; 0 when none closes it
};

class CsvReader {
  public:
    // `firstLine`: the line number of the text's first line in its file.
    CsvReader(std::string_view text, char separator, std::size_t firstLine = 1)
        : text_(text), separator_(separator), line_(firstLine) {}

    // The next record into `record`, reusing its memory; false at the end of the text.
    bool next(CsvRecord& record);

  private:
    // Reads a quoted field from after its opening quote; false when no quote closes it.
    bool readQuoted(std::string& field);
    // Whether the reading place, after a closing quote, is the field's end: a separator, a line
    // end or the text's end.
    bool atFieldEnd() const;
    // The record made of the line from `start` alone, reading on at the next line.
    void takeLineAlone(std::size_t start, std::size_t startLine, CsvRecord& record);
    void readUnquoted(std::string& field);
    // Steps over the line ending at the reading place, if there is one, and counts the line.
    void skipLineEnd();

    std::string_view text_;
    char separator_;
    std::size_t line_;
    std::size_t at_ = 0;
};

}  // namespace barvohm::cli
