#include "expects.h"

#include <cstdio>
#include <cstdlib>

namespace barvohm {

void preconditionFailed(const char* condition, std::source_location where) {
    std::fprintf(stderr, "%s:%u: %s: precondition failed: %s\n", where.file_name(),
                 static_cast<unsigned>(where.line()), where.function_name(), condition);
    std::abort();
}

}  // namespace barvohm
