// Checked preconditions. A call outside a function's contract is a fault of its caller: it is
// reported with the condition and where it failed, and the program ends at once, in every build,
// before the call can read or write past a table.
#pragma once

namespace barvohm {

[[noreturn]] void preconditionFailed(const char* condition, const char* file, int line,
                                     const char* function);

// The place of the call comes from the compiler's builtins rather than std::source_location,
// which clang 14, the fuzzers' compiler on Debian 12, cannot build with GCC 12's library.
constexpr void expects(bool holds, const char* condition, const char* file = __builtin_FILE(),
                       int line = __builtin_LINE(), const char* function = __builtin_FUNCTION()) {
    if (!holds) [[unlikely]]
        preconditionFailed(condition, file, line, function);
}

}  // namespace barvohm
