#pragma once

#include <vector>

#include "program_resources.h"
#include "resource_file.h"

namespace barvohm::test {

// The program's resources: in the Windows build as the linker put them into barvohm.exe,
// elsewhere as the resource compiler built the script for the tests.
inline const std::vector<Resource>& compiledResources() {
#ifdef BARVOHM_PROGRAM_FILE
    static const std::vector<Resource> resources = readProgramResources(BARVOHM_PROGRAM_FILE);
#else
    static const std::vector<Resource> resources = readResourceFile(BARVOHM_COMPILED_RESOURCES);
#endif
    return resources;
}

}  // namespace barvohm::test
