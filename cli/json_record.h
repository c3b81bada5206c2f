// Records as JSON Lines, in the schema that docs/command-line.md documents. Bytes of the input
// that are not UTF-8 appear as U+FFFD.
#pragma once

#include <deque>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "record.h"

namespace barvohm::cli {

class JsonRecordWriter {
  public:
    void write(const Record& record, std::ostream& out);

  private:
    // Keys in the order they are written, so that a line reads in the documented order.
    using Json = nlohmann::ordered_json;

    // Which keys a record has; records of one shape differ only in their values.
    struct Shape {
        explicit Shape(const Record& record);
        bool fits(const Record& record) const;

        bool refused;
        std::size_t bandCount;
        bool tolerance;
        bool temperatureCoefficient;
        bool smdKind;
        std::string smdCodes;  // for each kind, 'c' with a code or 'n' with the reason for none
        std::vector<std::string_view> series;
    };

    // Where the values of a shape go in its object.
    struct BandSlots {
        Json* position;
        Json* colour;
        Json* czechColour;
    };
    struct ValueSlots {
        Json* ohms;
        Json* text;
    };
    struct Slots {
        Json* input;
        Json* errorCode;
        Json* errorMessage;
        std::vector<BandSlots> bands;
        Json* smdKind;
        ValueSlots value;
        Json* tolerance;
        Json* temperatureCoefficient;
        std::vector<ValueSlots> standardValues;
        std::vector<Json*> smdCodes;  // the code, or the reason for none
    };

    // A batch writes a million records, refused and not in turn: an object is built once for
    // each shape and its values are then replaced in place, which takes no new memory.
    struct Layout {
        explicit Layout(const Record& record);
        void bindSlots();
        void update(const Record& record);

        Shape shape;
        Json object;
        Slots slots{};
    };

    Layout& layoutOf(const Record& record);

    // A deque, where a layout never moves once made.
    std::deque<Layout> layouts_;
};

}  // namespace barvohm::cli
