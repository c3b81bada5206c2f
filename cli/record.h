// What the program prints for one input, whatever the output format: either a refusal, or the
// results that the window would show for it. Parts a command does not show stay empty.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace barvohm::cli {

struct Refusal {
    std::string_view code;  // invalid, below_minimum, above_maximum, unknown_colour, ...
    std::string message;
};

// One band of a resistor; a record lists them first band first.
struct Band {
    int position;
    std::string_view item;  // the selector's item text: "4", "x 100", "5 %"
    std::string_view czech;
    std::string_view english;
};

struct StandardValue {
    std::string_view series;
    double ohms;
    std::string text;
};

// A value field of a parts list as read.
struct FieldReading {
    std::string_view status;  // ok, not_fitted, unknown
    std::optional<double> ohms;
    std::string reason;  // unknown: why
};

// Where a row of a parts list stands, and the series its value is a member of.
struct RowFacts {
    std::size_t line;  // of the file, where the row starts
    std::string designators;
    std::vector<std::string_view> standardIn;
};

struct Record {
    std::string input;
    std::optional<Refusal> refusal;
    std::vector<Band> bands;
    double ohms = 0;
    std::string valueText;
    std::string tolerance;
    std::string description;
    std::vector<StandardValue> standardValues;
    std::optional<FieldReading> field;  // part and bom
    std::optional<RowFacts> row;        // bom

    // A refused input, or a value field that could not be read.
    bool unread() const { return refusal || (field && field->status == "unknown"); }

    // Ready for the next input, keeping the memory already taken.
    void clear() {
        input.clear();
        refusal.reset();
        bands.clear();
        valueText.clear();
        tolerance.clear();
        description.clear();
        standardValues.clear();
        field.reset();
        row.reset();
    }
};

}  // namespace barvohm::cli
