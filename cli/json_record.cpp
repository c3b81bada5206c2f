#include "json_record.h"

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "json_number.h"
#include "parts_record.h"

namespace barvohm::cli {
namespace {

// Keys in the order they are written, so that a line reads in the documented order.
using Json = nlohmann::ordered_json;

void assign(Json* slot, std::string_view text) {
    slot->get_ref<std::string&>().assign(text);
}

void assignOhms(Json* slot, double ohms) {
    *slot = ohmsJson(ohms);
}

Json valueObject(double ohms, std::string_view text) {
    Json value = {{"ohms", 0}, {"text", text}};
    assignOhms(&value["ohms"], ohms);
    return value;
}

// Combinations come a few a second, not a million: their object is made afresh.
Json combinationObject(const Record& record) {
    Json object = {{"input", record.input},
                   {"value", valueObject(record.ohms, record.valueText)},
                   {"series", record.combinationSeries},
                   {"combinations", Json::array()}};
    for (const CombinationRow& row : record.combinations) {
        Json resistors = Json::array();
        for (const Resistor& r : row.resistors) resistors.push_back(valueObject(r.ohms, r.text));
        object["combinations"].push_back({{"circuit", row.circuit},
                                          {"resistors", std::move(resistors)},
                                          {"value", valueObject(row.ohms, row.valueText)},
                                          {"relative_error", row.relativeError},
                                          {"error_text", row.errorText}});
    }
    return object;
}

// Photos come a few a second: their object is made afresh.
Json photoObject(const Record& record) {
    Json object = {{"input", record.input}, {"readings", Json::array()}};
    for (const PhotoRow& row : record.photoReadings) {
        Json bands = Json::array();
        for (const BandSpot& band : row.bands) {
            bands.push_back({{"x", band.x}, {"y", band.y}, {"width", band.width}});
        }
        Json reading = {{"ohms", 0},
                        {"text", row.valueText},
                        {"colours", row.colours},
                        {"positions", row.positions},
                        {"probability", row.probability},
                        {"bands", std::move(bands)}};
        assignOhms(&reading["ohms"], row.ohms);
        object["readings"].push_back(std::move(reading));
    }
    return object;
}

// 'c' for a kind that has a code, 'n' for one that has none.
std::string smdPattern(const Record& record) {
    std::string pattern;
    for (const SmdCodeOfKind& code : record.smdCodes) pattern += code.code.empty() ? 'n' : 'c';
    return pattern;
}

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

}  // namespace

Shape::Shape(const Record& record)
    : refused(record.refusal.has_value()),
      bandCount(record.bands.size()),
      tolerance(!record.tolerance.empty()),
      temperatureCoefficient(record.temperatureCoefficient.has_value()),
      smdKind(!record.smdKind.empty()),
      smdCodes(smdPattern(record)) {
    for (const StandardValue& value : record.standardValues) series.push_back(value.series);
}

bool Shape::fits(const Record& record) const {
    return refused == record.refusal.has_value() && bandCount == record.bands.size() &&
           tolerance == !record.tolerance.empty() &&
           temperatureCoefficient == record.temperatureCoefficient.has_value() &&
           smdKind == !record.smdKind.empty() && smdCodes == smdPattern(record) &&
           std::equal(series.begin(), series.end(), record.standardValues.begin(),
                      record.standardValues.end(),
                      [](std::string_view name, const StandardValue& value) {
                          return name == value.series;
                      });
}

struct JsonRecordWriter::Layouts {
    Layout& of(const Record& record) {
        for (Layout& layout : list) {
            if (layout.shape.fits(record)) return layout;
        }
        list.emplace_back(record).bindSlots();
        return list.back();
    }

    // A deque, where a layout never moves once made.
    std::deque<Layout> list;
};

JsonRecordWriter::JsonRecordWriter() : layouts_(std::make_unique<Layouts>()) {}

JsonRecordWriter::~JsonRecordWriter() = default;

void JsonRecordWriter::write(const Record& record, std::ostream& out) {
    if (!record.combinationSeries.empty()) {
        out << combinationObject(record).dump(-1, ' ', false, Json::error_handler_t::replace)
            << '\n';
        return;
    }
    if (record.field) {
        writePartsJson(record, out);
        return;
    }
    if (!record.refusal && !record.photoReadings.empty()) {
        out << photoObject(record).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        return;
    }
    Layout& layout = layouts_->of(record);
    layout.update(record);
    out << layout.object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

Layout::Layout(const Record& record) : shape(record) {
    const Json text = "";
    const Json value = {{"ohms", 0}, {"text", text}};
    object = {{"input", text}};
    if (shape.refused) {
        object["error"] = {{"code", text}, {"message", text}};
        return;
    }
    if (shape.bandCount != 0) {
        // Parallel arrays, first band first: shorter to write than an object for each band.
        object["positions"] = Json(shape.bandCount, 0);
        object["colours"] = Json(shape.bandCount, text);
        object["colours_cs"] = Json(shape.bandCount, text);
    }
    if (shape.smdKind) object["smd_kind"] = text;
    object["value"] = value;
    if (shape.tolerance) object["tolerance"] = text;
    if (shape.temperatureCoefficient) object["temperature_coefficient"] = 0;
    if (!shape.series.empty()) {
        Json& standard = object["standard_values"] = Json::object();
        for (std::string_view series : shape.series) standard[std::string(series)] = value;
    }
    if (!shape.smdCodes.empty()) {
        Json& codes = object["smd_codes"] = Json::object();
        for (std::size_t i = 0; i < shape.smdCodes.size(); ++i) {
            codes[std::string(record.smdCodes[i].kind)] = {
                {shape.smdCodes[i] == 'c' ? "code" : "none", text}};
        }
    }
}

// Once the layout has its place among the others and its object is whole, so that no move or
// insertion shifts the members any more.
void Layout::bindSlots() {
    slots.input = &object["input"];
    if (shape.refused) {
        Json& error = object["error"];
        slots.errorCode = &error["code"];
        slots.errorMessage = &error["message"];
        return;
    }
    for (std::size_t i = 0; i < shape.bandCount; ++i) {
        slots.bands.push_back(
            {&object["positions"][i], &object["colours"][i], &object["colours_cs"][i]});
    }
    if (shape.smdKind) slots.smdKind = &object["smd_kind"];
    slots.value = {&object["value"]["ohms"], &object["value"]["text"]};
    if (shape.tolerance) slots.tolerance = &object["tolerance"];
    if (shape.temperatureCoefficient)
        slots.temperatureCoefficient = &object["temperature_coefficient"];
    if (!shape.series.empty()) {
        for (auto& [series, value] : object["standard_values"].items()) {
            slots.standardValues.push_back({&value["ohms"], &value["text"]});
        }
    }
    if (!shape.smdCodes.empty()) {
        for (auto& [kind, code] : object["smd_codes"].items()) {
            slots.smdCodes.push_back(&code.begin().value());
        }
    }
}

void Layout::update(const Record& record) {
    assign(slots.input, record.input);
    if (record.refusal) {
        assign(slots.errorCode, record.refusal->code);
        assign(slots.errorMessage, record.refusal->message);
        return;
    }
    for (std::size_t i = 0; i < record.bands.size(); ++i) {
        const Band& band = record.bands[i];
        *slots.bands[i].position = band.position;
        assign(slots.bands[i].colour, band.english);
        assign(slots.bands[i].czechColour, band.czech);
    }
    if (slots.smdKind) assign(slots.smdKind, record.smdKind);
    assignOhms(slots.value.ohms, record.ohms);
    assign(slots.value.text, record.valueText);
    if (slots.tolerance) assign(slots.tolerance, record.tolerance);
    if (slots.temperatureCoefficient)
        *slots.temperatureCoefficient = *record.temperatureCoefficient;
    for (std::size_t i = 0; i < record.smdCodes.size(); ++i) {
        const SmdCodeOfKind& code = record.smdCodes[i];
        assign(slots.smdCodes[i], code.code.empty() ? code.whyNone : code.code);
    }
    for (std::size_t i = 0; i < record.standardValues.size(); ++i) {
        assignOhms(slots.standardValues[i].ohms, record.standardValues[i].ohms);
        assign(slots.standardValues[i].text, record.standardValues[i].text);
    }
}

}  // namespace barvohm::cli
