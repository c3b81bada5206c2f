#pragma once

#include <vector>

#include "resource_file.h"

namespace barvohm::test {

// The program's resource script as the resource compiler built it for the tests.
inline const std::vector<Resource>& compiledResources() {
    static const std::vector<Resource> resources = readResourceFile(BARVOHM_COMPILED_RESOURCES);
    return resources;
}

}  // namespace barvohm::test
