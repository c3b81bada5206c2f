// Records written in the format asked for: one line of text or one JSON object each.
#pragma once

#include <ostream>

#include "json_record.h"
#include "text_record.h"

namespace barvohm::cli {

// Text names the colours in English, CzechText as the window describes them; JSON gives both.
enum class Format { Text, CzechText, Json };

class RecordWriter {
  public:
    explicit RecordWriter(Format format) : format_(format) {}
    void write(const Record& record, std::ostream& out) {
        if (format_ == Format::Json) {
            json_.write(record, out);
        } else {
            writeText(record,
                      format_ == Format::CzechText ? ColourNames::Czech : ColourNames::English,
                      out);
        }
    }

  private:
    Format format_;
    JsonRecordWriter json_;
};

}  // namespace barvohm::cli
