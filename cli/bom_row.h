// One resistor row of a bill of materials as a record: its value field read, the series its value
// is a member of, the nearest member of the asked series, that member's bands as a click on the
// window's standard value of the series sets them, and the SMD codes of the value itself.
#pragma once

#include "calculation.h"
#include "parts_list.h"
#include "record.h"
#include "series.h"

namespace barvohm::cli {

class BomRowReader {
  public:
    BomRowReader(char32_t decimalSeparator, const NamedSeries& series)
        : calculation_(decimalSeparator), separator_(decimalSeparator), series_(series) {}

    // Fills a cleared record.
    void read(const PartsRow& row, Record& record);

  private:
    // The nearest member on 5 bands, whose three digits the three-digit series need, then its
    // bands; none outside the window's range.
    void readNearest(double ohms, Record& record);

    Calculation calculation_;
    char32_t separator_;
    const NamedSeries& series_;
};

}  // namespace barvohm::cli
