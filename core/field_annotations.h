// The words of a value field beside its value: annotations that leave the value as it is
// (tolerance 1%, -0,1% or .1%, power 1/4W or 250mW, temperature coefficient 50ppm or 50ppm/K,
// voltage 200V, package 0402, R0603, 1608Metric, SMD, the series E6 to E192, and the words R, RES,
// RESISTOR, ohm, tolerance, series), not-fitted markers (DNP, DNF, DNI, NF, NP, NA, N/A, NC),
// marks of a part that is no fixed resistor (NTC, PTC, POT, TRIMMER, VDR, LDR ...), and
// manufacturers' part numbers. Words are compared in any case.
#pragma once

#include <optional>
#include <string_view>

namespace barvohm {

enum class WordRole { Annotation, NotFittedMarker, Other };

WordRole roleOf(std::string_view word);

// Whether the word is a tolerance: 1%, -0,1%, .1%.
bool isTolerance(std::string_view word);

// Whether the word is a package size such as 0402 or 1206, which also reads as a number.
bool isPackageSize(std::string_view word);

// What kind of part the word marks, if it marks one that is no fixed resistor: "a thermistor".
std::optional<std::string_view> otherPartKind(std::string_view word);

// Whether the word means something in a value field by itself: an annotation, a not-fitted
// marker, or something written as a resistance, read or not.
bool isKnownWord(std::string_view word);

// Whether the word is written as a manufacturer's part number: six characters or more, letters,
// digits, "-", "." and "/" only, two letters and two digits at least (RC0805FR-0710KL,
// 0805W8F820JT5E), and no annotation, marker or value. One that starts with the mark of another
// kind of part (NTCLE100E3103) is none.
bool isPartNumber(std::string_view word);

}  // namespace barvohm
