/*
 * Reports a broken precondition on stderr and aborts, so control never returns to the failed
 * check.
 */
#include "expects.h"

#include <cstdio>
#include <cstdlib>

namespace barvohm {

void preconditionFailed(const char* condition, const char* file, int line, const char* function) {
    std::fprintf(stderr, "%s:%d: %s: precondition failed: %s\n", file, line, function, condition);
    std::abort();
}

}  // namespace barvohm
