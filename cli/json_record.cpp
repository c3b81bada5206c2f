#include "json_record.h"

#include <algorithm>

#include "json_number.h"
#include "parts_record.h"

namespace barvohm::cli {
namespace {

using Json = nlohmann::ordered_json;

void assign(Json* slot, std::string_view text) {
    slot->get_ref<std::string&>().assign(text);
}

void assignOhms(Json* slot, double ohms) {
    *slot = ohmsJson(ohms);
}

}  // namespace

JsonRecordWriter::Shape::Shape(const Record& record)
    : refused(record.refusal.has_value()),
      bandCount(record.bands.size()),
      tolerance(!record.tolerance.empty()) {
    for (const StandardValue& value : record.standardValues) series.push_back(value.series);
}

bool JsonRecordWriter::Shape::fits(const Record& record) const {
    return refused == record.refusal.has_value() && bandCount == record.bands.size() &&
           tolerance == !record.tolerance.empty() &&
           std::equal(series.begin(), series.end(), record.standardValues.begin(),
                      record.standardValues.end(),
                      [](std::string_view name, const StandardValue& value) {
                          return name == value.series;
                      });
}

void JsonRecordWriter::write(const Record& record, std::ostream& out) {
    if (record.field) {
        writePartsJson(record, out);
        return;
    }
    Layout& layout = layoutOf(record);
    layout.update(record);
    out << layout.object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

JsonRecordWriter::Layout& JsonRecordWriter::layoutOf(const Record& record) {
    for (Layout& layout : layouts_) {
        if (layout.shape.fits(record)) return layout;
    }
    layouts_.emplace_back(record).bindSlots();
    return layouts_.back();
}

JsonRecordWriter::Layout::Layout(const Record& record) : shape(record) {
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
    object["value"] = value;
    if (shape.tolerance) object["tolerance"] = text;
    Json& standard = object["standard_values"] = Json::object();
    for (std::string_view series : shape.series) standard[std::string(series)] = value;
}

// Once the layout has its place among the others and its object is whole, so that no move or
// insertion shifts the members any more.
void JsonRecordWriter::Layout::bindSlots() {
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
    slots.value = {&object["value"]["ohms"], &object["value"]["text"]};
    if (shape.tolerance) slots.tolerance = &object["tolerance"];
    for (auto& [series, value] : object["standard_values"].items()) {
        slots.standardValues.push_back({&value["ohms"], &value["text"]});
    }
}

void JsonRecordWriter::Layout::update(const Record& record) {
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
    assignOhms(slots.value.ohms, record.ohms);
    assign(slots.value.text, record.valueText);
    if (slots.tolerance) assign(slots.tolerance, record.tolerance);
    for (std::size_t i = 0; i < record.standardValues.size(); ++i) {
        assignOhms(slots.standardValues[i].ohms, record.standardValues[i].ohms);
        assign(slots.standardValues[i].text, record.standardValues[i].text);
    }
}

}  // namespace barvohm::cli
