/*
 * Turns one parts-list row into a record: the field as read, then the facts about its value, then
 * the nearest standard value with its bands. Each stage needs the one before, so a faulty row or
 * one without a value ends early.
 */
#include "bom_row.h"

#include <array>

#include "core/decimal_ohms.h"
#include "core/value_format.h"
#include "field_reading.h"
#include "smd_command.h"

namespace barvohm::cli {
namespace {

constexpr int kFiveBands = 5;

}  // namespace

void BomRowReader::read(const PartsRow& row, Record& record) {
    record.input = row.value;
    record.row = RowFacts{row.line, row.designators, {}};
    if (!row.fault.empty()) {
        record.field = FieldReading{"unknown", std::nullopt, row.fault};
        return;
    }
    record.field = readField(row.value);
    // The row's own mark outranks the field's status, even "unknown". Any ohms read are kept, so
    // the value is still described below.
    if (row.markedNotFitted) {
        record.field->status = "not_fitted";
        record.field->reason.clear();
    }
    if (!record.field->ohms) return;
    const double ohms = *record.field->ohms;
    record.valueText = FormatValeur(ohms, separator_);
    for (const NamedSeries& series : allSeries()) {
        if (isSeriesMember(series.table, ohms)) record.row->standardIn.push_back(series.name);
    }
    addSmdCodes(decimalOhms(ohms), record);
    // Zero ohms gets its text and codes but no nearest member or bands.
    if (ohms > 0) readNearest(ohms, record);
}

void BomRowReader::readNearest(double ohms, Record& record) {
    calculation_.chooseBandCount(kFiveBands);
    if (calculation_.applyValue(ohms)) return;
    const std::array<const NamedSeries*, 1> asked = {&series_};
    calculation_.readStandardValues(asked, record);
    // Comes after the nearest member is read, since it changes the band count and tolerance; the
    // bands are then those of the member, not of the row's value.
    calculation_.chooseBandsFor(series_.bandsAs);
    if (calculation_.applyValue(record.standardValues.front().ohms)) return;
    calculation_.readBands(record);
}

}  // namespace barvohm::cli
