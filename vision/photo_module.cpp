#include "vision/photo_module.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace barvohm::vision {
namespace {

constexpr const char* kEntryName = "barvohm_read_photo";

std::vector<std::filesystem::path> candidatePaths() {
    if (const char* named = std::getenv("BARVOHM_VISION_MODULE"); named && *named) {
        return {named};
    }
    std::error_code failure;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) return {};
    const std::filesystem::path folder = program.parent_path();
    return {folder / BARVOHM_VISION_FROM_BINDIR, folder / BARVOHM_VISION_FROM_BUILD_FOLDER};
}

PhotoModule load() {
    PhotoModule module;
    const std::vector<std::filesystem::path> paths = candidatePaths();
    if (paths.empty()) module.error = "the program's own path is unknown";
    for (const std::filesystem::path& path : paths) {
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            module.error += std::string(module.error.empty() ? "" : "; ") + dlerror();
            continue;
        }
        void* entry = dlsym(handle, kEntryName);
        if (!entry) {
            module.error += std::string(module.error.empty() ? "" : "; ") + path.string() +
                            ": no " + kEntryName;
            dlclose(handle);
            continue;
        }
        module.read = reinterpret_cast<ReadPhotoFunction>(entry);
        module.error.clear();
        return module;
    }
    module.error = "the photo reader cannot be loaded: " + module.error;
    return module;
}

}  // namespace

const PhotoModule& photoModule() {
    static const PhotoModule module = load();
    return module;
}

}  // namespace barvohm::vision
