#include "platform/backends/KeptLibraries.h"

#include <algorithm>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <link.h>
#endif

namespace sr {

// A page loads no shared libraries: there is nothing to list or keep.
#ifdef __EMSCRIPTEN__
std::vector<std::string> MappedLibraries() { return {}; }

void KeepLibrariesLoadedSince(const std::vector<std::string>&) {}
#else
std::vector<std::string> MappedLibraries() {
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            return 0;
        },
        &paths);
    std::sort(paths.begin(), paths.end());
    return paths;
}

void KeepLibrariesLoadedSince(const std::vector<std::string>& before) {
    for (const std::string& path : MappedLibraries()) {
        if (std::binary_search(before.begin(), before.end(), path)) continue;
        // RTLD_NOLOAD only marks the library already there; the reference it takes is
        // the one that keeps it.
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}
#endif

}  // namespace sr
