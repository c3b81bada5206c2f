/*
 * Reads an SMD code into the record's value and kind, and in the other direction lists the codes
 * of a given value. Both directions take their kind names from one function, and the text writer
 * compares against those same names. The separator given to start shapes the value text, so start
 * has to run before evaluate.
 */
#include "smd_command.h"

#include <CLI/App.hpp>

#include "core/smd_code.h"
#include "exact_values.h"

namespace barvohm::cli {
namespace {

std::string_view kindName(SmdKind kind) {
    switch (kind) {
        case SmdKind::ThreeDigit:
            return "three_digit";
        case SmdKind::FourDigit:
            return "four_digit";
        case SmdKind::Eia96:
            return "eia96";
    }
    // Reached if the value is none of the three enumerators; the empty name then counts as no kind
    // when the record is written.
    return {};
}

}  // namespace

SmdCommand::SmdCommand(CLI::App& program)
    : Command(program.add_subcommand(
          "smd", "The value of an SMD resistor code: 3-digit, 4-digit or EIA-96")) {
    subcommand()
        .add_option("CODE", code_, "472, 4R7, R47, 4702, 0R10, 01A ...; - reads one a line")
        ->required();
}

void SmdCommand::evaluate(std::string_view input, Record& record) {
    auto read = readSmdCode(input);
    // The result holds either a reason or a reading; a reason ends the evaluation with the refusal
    // set and the value fields untouched.
    if (auto* why = std::get_if<std::string>(&read)) {
        record.refusal = Refusal{"invalid_code", std::move(*why)};
        return;
    }
    const SmdReading& code = std::get<SmdReading>(read);
    Resistor value = exactValue(code.value, separator_);
    record.ohms = value.ohms;
    record.valueText = std::move(value.text);
    record.smdKind = kindName(code.kind);
}

void addSmdCodes(DecimalOhms value, Record& record) {
    SmdCodes codes = smdCodesOf(value);
    // The pairs hold pointers into the local codes, so the strings can be moved into the record
    // instead of copied. This order is the order of output.
    for (auto [kind, code] : {std::pair{SmdKind::ThreeDigit, &codes.threeDigit},
                              std::pair{SmdKind::FourDigit, &codes.fourDigit},
                              std::pair{SmdKind::Eia96, &codes.eia96}}) {
        record.smdCodes.push_back(
            {kindName(kind), std::move(code->code), std::move(code->whyNone)});
    }
}

}  // namespace barvohm::cli
