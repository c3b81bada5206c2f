// Records written in the format asked for: one line of text or one JSON object each.
#pragma once

#include <ostream>

#include "json_record.h"
#include "text_record.h"

namespace barvohm::cli {

enum class Format { Text, Json };

class RecordWriter {
  public:
    explicit RecordWriter(Format format) : format_(format) {}
    void write(const Record& record, std::ostream& out) {
        if (format_ == Format::Json) {
            json_.write(record, out);
        } else {
            writeText(record, out);
        }
    }

  private:
    Format format_;
    JsonRecordWriter json_;
};

}  // namespace barvohm::cli
