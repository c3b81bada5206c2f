/*
 * Cuts a CSV text into records, one for each call of next(), with at_ as the reading place and
 * line_ as its line number. A field is a quoted part, if it opens with a quote, followed by the
 * unquoted text before the separator or line end. When a quote is not closed, or closes on a later
 * line with text after it, takeLineAlone() returns to the record's start, so a stray quote costs
 * one line and not the rest of the text.
 */
#include "csv_reader.h"

#include <algorithm>

namespace barvohm::cli {

bool CsvReader::next(CsvRecord& record) {
    if (at_ >= text_.size()) return false;
    const std::size_t start = at_;
    const std::size_t startLine = line_;
    record.line = line_;
    record.unclosedQuote = false;
    record.closingLine = 0;
    std::size_t fieldCount = 0;
    const auto nextField = [&]() -> std::string& {
        if (record.fields.size() <= fieldCount) record.fields.emplace_back();
        std::string& field = record.fields[fieldCount++];
        field.clear();
        return field;
    };

    while (true) {
        std::string& field = nextField();
        if (at_ < text_.size() && text_[at_] == '"') {
            ++at_;
            const std::size_t openingLine = line_;
            if (!readQuoted(field)) {
                takeLineAlone(start, startLine, record);
                return true;
            }
            // Only a quoted part that spans lines is doubted; on one line the text after the quote
            // joins the field, so "4k7"x reads 4k7x.
            if (line_ != openingLine && !atFieldEnd()) {
                const std::size_t closingLine = line_;
                takeLineAlone(start, startLine, record);
                record.closingLine = closingLine;
                return true;
            }
        }
        readUnquoted(field);
        if (at_ < text_.size() && text_[at_] == separator_) {
            ++at_;
            // A separator at the very end of the text still opens a field, so "a," gives two, the
            // second empty.
            continue;
        }
        skipLineEnd();
        break;
    }
    record.fields.resize(fieldCount);
    return true;
}

void CsvReader::takeLineAlone(std::size_t start, std::size_t startLine, CsvRecord& record) {
    const std::size_t end = std::min(text_.find('\n', start), text_.size());
    // readQuoted() may have counted line breaks that are now read again, so the count goes back
    // too.
    line_ = startLine;
    record.fields.resize(1);
    record.fields[0].assign(text_.substr(start, end - start));
    if (!record.fields[0].empty() && record.fields[0].back() == '\r') record.fields[0].pop_back();
    record.unclosedQuote = true;
    at_ = end;
    skipLineEnd();
}

bool CsvReader::atFieldEnd() const {
    return at_ >= text_.size() || text_[at_] == separator_ || text_[at_] == '\n' ||
           text_[at_] == '\r';
}

bool CsvReader::readQuoted(std::string& field) {
    while (true) {
        const std::size_t quote = text_.find('"', at_);
        if (quote == std::string_view::npos) return false;
        const std::string_view part = text_.substr(at_, quote - at_);
        line_ += static_cast<std::size_t>(std::count(part.begin(), part.end(), '\n'));
        field += part;
        at_ = quote + 1;
        if (at_ < text_.size() && text_[at_] == '"') {
            field += '"';
            ++at_;
            continue;
        }
        return true;
    }
}

void CsvReader::readUnquoted(std::string& field) {
    const std::size_t start = at_;
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c == separator_ || c == '\n') break;
        // A carriage return ends the field only before a line feed; elsewhere it is a character of
        // the field.
        if (c == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') break;
        ++at_;
    }
    field += text_.substr(start, at_ - start);
}

void CsvReader::skipLineEnd() {
    if (at_ < text_.size() && text_[at_] == '\r') ++at_;
    if (at_ < text_.size() && text_[at_] == '\n') {
        ++at_;
        ++line_;
    }
}

}  // namespace barvohm::cli
