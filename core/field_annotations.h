// The words of a value field beside its value: annotations that leave the value as it is
// (tolerance 1% or -0,1%, power 1/4W or 250mW, temperature coefficient 50ppm or 50ppm/K, voltage
// 200V, package 0402, R0603, 1608Metric, SMD, and the words R, RES, RESISTOR, ohm), not-fitted
// markers (DNP, DNF, DNI, NF, NP, NA, N/A, NC), and marks of a part that is no fixed resistor
// (NTC, PTC, POT, TRIMMER, VDR, LDR ...). Words are compared in any case.
#pragma once

#include <optional>
#include <string_view>

namespace barvohm {

enum class WordRole { Annotation, NotFittedMarker, Other };

WordRole roleOf(std::string_view word);

// Whether the word is a package size such as 0402 or 1206, which also reads as a number.
bool isPackageSize(std::string_view word);

// What kind of part the word marks, if it marks one that is no fixed resistor: "a thermistor".
std::optional<std::string_view> otherPartKind(std::string_view word);

}  // namespace barvohm
