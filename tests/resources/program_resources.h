// The resources that the linker put into a Windows program file: the resource directory of its
// .rsrc section, read back as the resource compiler's output is read.
#pragma once

#include <filesystem>
#include <vector>

#include "resource_file.h"

namespace barvohm::test {

std::vector<Resource> readProgramResources(const std::filesystem::path& path);

}  // namespace barvohm::test
