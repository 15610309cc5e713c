#include "app/GameFolders.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/UserFolders.h"

namespace sr {

std::string GameFolders::Data() {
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

std::string GameFolders::Data(const std::string& given) { return given.empty() ? Data() : given; }

std::string GameFolders::SettingsFile() {
    std::string config = UserFolders::Config();
    return config.empty()
               ? ""
               : (std::filesystem::path(config) / "schoolrun" / "settings.json").string();
}

}  // namespace sr
