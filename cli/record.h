// What the program prints for one input, whatever the output format: either a refusal, or the
// results: what the window would show for it, the SMD codes of a value, combinations of standard
// values, or a value field of a parts list as read. Parts a command does not show stay empty.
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

// The code of one kind that a value is printed with, or why that kind has none.
struct SmdCodeOfKind {
    std::string_view kind;  // three_digit, four_digit, eia96
    std::string code;
    std::string whyNone;
};

struct Resistor {
    double ohms;
    std::string text;
};

struct CombinationRow {
    std::string_view circuit;  // single, series, parallel, series_parallel, parallel_series
    std::vector<Resistor> resistors;
    double ohms;
    std::string valueText;
    double relativeError;
    std::string errorText;  // "+0,0408 %"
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

// A band's place in a photo: its centre and its width along the body, in photo pixels.
struct BandSpot {
    double x;
    double y;
    double width;
};

// One reading of a photo: its bands first band first, its value and its probability.
struct PhotoRow {
    std::vector<int> positions;
    std::vector<std::string_view> colours;  // English
    double ohms;
    std::string valueText;
    double probability;
    std::vector<BandSpot> bands;
};

struct Record {
    std::string input;
    std::optional<Refusal> refusal;
    std::vector<Band> bands;
    double ohms = 0;
    std::string valueText;
    std::string tolerance;
    std::optional<int> temperatureCoefficient;  // ppm/K, on 6 bands
    std::vector<StandardValue> standardValues;
    std::string_view smdKind;  // the kind of a code read
    std::vector<SmdCodeOfKind> smdCodes;
    std::string_view combinationSeries;
    std::vector<CombinationRow> combinations;
    std::optional<FieldReading> field;    // part and bom
    std::optional<RowFacts> row;          // bom
    std::vector<PhotoRow> photoReadings;  // photo, the most probable first

    // A refused input, or a value field that could not be read.
    bool unread() const { return refusal || (field && field->status == "unknown"); }

    // Ready for the next input, keeping the memory already taken.
    void clear() {
        input.clear();
        refusal.reset();
        bands.clear();
        valueText.clear();
        tolerance.clear();
        temperatureCoefficient.reset();
        standardValues.clear();
        smdKind = {};
        smdCodes.clear();
        combinationSeries = {};
        combinations.clear();
        field.reset();
        row.reset();
        photoReadings.clear();
    }
};

}  // namespace barvohm::cli
