// Records as JSON Lines, in the schema that docs/command-line.md documents. Bytes of the input
// that are not UTF-8 appear as U+FFFD.
#pragma once

#include <memory>
#include <ostream>

#include "record.h"

namespace barvohm::cli {

class JsonRecordWriter {
  public:
    JsonRecordWriter();
    ~JsonRecordWriter();
    JsonRecordWriter(const JsonRecordWriter&) = delete;
    JsonRecordWriter& operator=(const JsonRecordWriter&) = delete;

    void write(const Record& record, std::ostream& out);

  private:
    // The objects made for each shape of record, in json_record.cpp: nlohmann-json stays out of
    // this header, which the command line's programs include.
    struct Layouts;
    std::unique_ptr<Layouts> layouts_;
};

}  // namespace barvohm::cli
