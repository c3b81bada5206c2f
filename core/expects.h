// Checked preconditions. A call outside a function's contract is a fault of its caller: it is
// reported with the condition and where it failed, and the program ends at once, in every build,
// before the call can read or write past a table.
#pragma once

#include <source_location>

namespace barvohm {

[[noreturn]] void preconditionFailed(const char* condition, std::source_location where);

constexpr void expects(bool holds, const char* condition,
                       std::source_location where = std::source_location::current()) {
    if (!holds) [[unlikely]]
        preconditionFailed(condition, where);
}

}  // namespace barvohm
