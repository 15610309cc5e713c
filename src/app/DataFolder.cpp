#include "app/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace sr {

std::string DataFolder::Default() {
    if (const char* env = std::getenv("SCHOOLRUN_DATA"); env && *env) return env;
#ifdef SR_INSTALLED_DATA_DIR
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path installed = exe.parent_path() / SR_INSTALLED_DATA_DIR;
    if (!ec && std::filesystem::is_regular_file(installed / "build.json", ec))
        return installed.lexically_normal().string();
#endif
    return SR_DATA_DIR;
}

std::string DataFolder::Chosen(const std::string& given) {
    return given.empty() ? Default() : given;
}

}  // namespace sr
