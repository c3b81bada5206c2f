#include "program.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <memory>
#include <vector>

#include "bands_command.h"
#include "bom_command.h"
#include "combine_command.h"
#include "exit_status.h"
#include "inputs.h"
#include "locale_separator.h"
#include "nearest_command.h"
#include "part_command.h"
#include "photo_command.h"
#include "smd_command.h"
#include "value_command.h"
#include "version.h"

namespace barvohm::cli {

int runProgram(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err) {
    CLI::App program(
        "Resistor colour codes: the bands of a value, the value of bands, and the nearest "
        "standard values, as the Barvohm window shows them; SMD codes, combinations of "
        "standard values, the resistor values of parts lists and the colour codes of photos.",
        "barvohm-cli");
    program.set_version_flag("--version", "barvohm-cli " BARVOHM_VERSION);
    program.require_subcommand(1);
    program.fallthrough();
    bool json = false;
    std::string separator;
    program.add_flag("--json", json, "One JSON object per input (JSON Lines)");
    program
        .add_option("--separator", separator,
                    "The decimal separator, instead of the locale's: , or .")
        ->check(CLI::IsMember({",", "."}));

    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<ValueCommand>(program));
    commands.push_back(std::make_unique<BandsCommand>(program));
    commands.push_back(std::make_unique<NearestCommand>(program));
    commands.push_back(std::make_unique<SmdCommand>(program));
    commands.push_back(std::make_unique<CombineCommand>(program));
    commands.push_back(std::make_unique<PartCommand>(program));
    const BomCommand bom(program);
    const PhotoCommand photo(program);

    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return program.exit(error, out, err) == 0 ? kSuccess : kUsageError;
    }

    const char32_t decimalSeparator =
        separator.empty() ? localeDecimalSeparator() : static_cast<char32_t>(separator[0]);
    const Format format = json ? Format::Json : Format::Text;
    if (bom.chosen()) return bom.run(format, decimalSeparator, in, out, err);
    if (photo.chosen()) return photo.run(format, decimalSeparator, in, out, err);
    for (const auto& command : commands) {
        if (!command->chosen()) continue;
        command->start(decimalSeparator);
        return runInputs(*command, format, in, out, err);
    }
    return kUsageError;  // require_subcommand leaves no other way
}

}  // namespace barvohm::cli
