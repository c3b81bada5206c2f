/*
 * Decides from the arguments whether the program ends at once, and with which status, or goes on
 * to its window. The loop checks every argument before any is answered, so "--help --foo" prints
 * only the refusal and gives 2, while "--version --help" prints the version. Both answers go
 * through print(), which turns the state of the stream into 0 or 1.
 */
#include "command_line.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "version.h"

namespace barvohm {
namespace {

constexpr std::string_view kUsage = "Usage: barvohm [--help | --version]\n";

// Lines of at most 80 columns, for a terminal's width.
constexpr std::string_view kHelp =
    "\n"
    "Opens the Barvohm window, which translates both ways between a resistance in\n"
    "ohms and the colour bands of a 4-band or 5-band resistor, and shows the nearest\n"
    "standard values of the IEC 60063 series E6, E12, E24, E48 and E96.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
#ifdef _WIN32
    "Values are shown with the decimal separator of the Windows regional settings.\n";
#else
    "Values are shown with the decimal separator of the locale (LC_ALL, LC_NUMERIC,\n"
    "LANG). QT_QPA_PLATFORM chooses how the window is shown (xcb, wayland).\n"
    "See barvohm(1) for more.\n";
#endif

constexpr std::string_view kVersion = "Barvohm " BARVOHM_VERSION "\n";

int print(std::ostream& out, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) out << text;
    // Flushed before the test, so that a write error still hidden by buffering, such as a full
    // disk, counts in the status.
    out.flush();
    return out ? 0 : 1;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    // An argc of 0 would make argc - 1 wrap to a huge size; the test gives an empty span instead.
    const std::span<const char* const> arguments(argv + 1,
                                                 argc > 1 ? static_cast<std::size_t>(argc - 1) : 0);
    if (arguments.empty()) return std::nullopt;
    for (const std::string_view argument : arguments) {
        if (argument != "--help" && argument != "--version") {
            err << "barvohm: unknown argument '" << argument << "'\n"
                << kUsage << "Try 'barvohm --help' for more information.\n";
            return 2;
        }
    }
    // Both known: the first one asked is answered, as GNU programs do.
    if (std::string_view(arguments.front()) == "--help") return print(out, {kUsage, kHelp});
    // Only --version can be left here.
    return print(out, {kVersion});
}

}  // namespace barvohm
