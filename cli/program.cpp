/*
 * Builds the parser, lets each command register itself on it, parses the arguments and runs the
 * one command chosen. The commands are made before parsing because the parser writes into their
 * members, and they must live as long as it is used. Those in the list share start and runInputs,
 * while bom and photo have a run of their own. Input, output and messages go through the streams
 * handed in, and the outcome is the returned exit status.
 */
#include "program.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bands_command.h"
#include "bom_command.h"
#include "combine_command.h"
#include "core/utf8.h"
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
namespace {

// When no command was chosen and a word stands in the command's place: the message that names it
// and the known commands.
std::optional<std::string> unknownCommand(const CLI::App& program) {
    const std::vector<std::string> left = program.remaining();
    // With no word left over, or with a command recognised, the error is of another kind and the
    // parser's own message serves.
    if (left.empty() || !program.get_subcommands().empty()) return std::nullopt;
    std::string message = barvohm::quoted(left.front()) + " is no command; the commands are ";
    // The empty filter asks for all registered commands; the call without arguments above gives
    // only those parsed.
    const auto known = program.get_subcommands({});
    for (std::size_t i = 0; i < known.size(); ++i) {
        // The last name is joined by "and", the others by commas: "a, b and c".
        if (i > 0) message += i + 1 == known.size() ? " and " : ", ";
        message += known[i]->get_name();
    }
    return message;
}

int runCommand(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err) {
    CLI::App program(
        "Resistor colour codes: the bands of a value, the value of bands, and the nearest "
        "standard values, as the Barvohm window shows them; SMD codes, combinations of "
        "standard values, the resistor values of parts lists and the colour codes of photos.",
        "barvohm-cli");
    program.set_version_flag("--version", "barvohm-cli " BARVOHM_VERSION);
    program.require_subcommand(1);
    // Lets the program's options stand behind the command's name too, as in "nearest 4k7 --json".
    // Subcommands inherit this setting when they are added, so it must come before the commands
    // are made.
    program.fallthrough();
    bool json = false;
    std::string separator;
    program.add_flag("--json", json, "One JSON object per input (JSON Lines)");
    bool czech = false;
    program.add_flag("--czech", czech,
                     "Colours in text as the window describes them, in its short Czech names");
    program
        .add_option("--separator", separator,
                    "The decimal separator, instead of the locale's: , or .")
        ->type_name(", or .")
        ->check(CLI::Validator(
            [](const std::string& choice) {
                // For the parser an empty string means that the choice is accepted; any other text
                // is the error message.
                return choice == "," || choice == "."
                           ? std::string()
                           : "the decimal separator is , or ., not " + barvohm::quoted(choice);
            },
            ""));

    // Each command has its own allocation, so its address holds while the vector grows. The
    // options are bound to the members at that address.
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
        // Asked first for every parse error, so that a mistyped command is named together with the
        // known ones.
        if (const auto unknown = unknownCommand(program)) {
            err << "barvohm-cli: " << *unknown << "\nRun with --help for more information.\n";
            return kUsageError;
        }
        // --help and --version arrive as parse errors as well, with exit code 0. Every other code
        // of the parser becomes kUsageError.
        return program.exit(error, out, err) == 0 ? kSuccess : kUsageError;
    }

    // The check above lets through only a comma or a point, so the first byte is the whole
    // separator. The locale is asked only when the option is absent.
    const char32_t decimalSeparator =
        separator.empty() ? localeDecimalSeparator() : static_cast<char32_t>(separator[0]);
    // --json wins when --czech is given too.
    const Format format = json ? Format::Json : czech ? Format::CzechText : Format::Text;
    if (bom.chosen()) return bom.run(format, decimalSeparator, in, out, err);
    if (photo.chosen()) return photo.run(format, decimalSeparator, in, out, err);
    for (const auto& command : commands) {
        if (!command->chosen()) continue;
        // start must come before the first input: it hands over the separator, and nearest makes
        // its calculation there.
        command->start(decimalSeparator);
        return runInputs(*command, format, in, out, err);
    }
    return kUsageError;  // require_subcommand leaves no other way
}

// One line on standard error, however many lines the fault's text has.
void reportFault(std::string_view what, std::ostream& err) {
    err << "barvohm-cli: internal error: ";
    for (const char c : what) err << (c == '\n' || c == '\r' ? ' ' : c);
    err << '\n';
}

}  // namespace

int runProgram(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err) {
    // The last line of defence: a fault that no command foresaw, memory running out or a stream
    // that throws, ends the run with one line and its own status rather than in std::terminate.
    try {
        return runCommand(argc, argv, in, out, err);
    } catch (const std::exception& fault) {
        reportFault(fault.what(), err);
    } catch (...) {
        reportFault("an exception of unknown type", err);
    }
    // Reached only after a fault was reported, since a normal run returns from inside the try
    // block.
    return kInternalError;
}

}  // namespace barvohm::cli
