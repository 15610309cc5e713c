/*
 * Checks where pictures and screenshots go for a given user-dirs.dirs. Each case gets a throwaway
 * home: SetUp points HOME at a temporary directory and clears XDG_CONFIG_HOME, the test writes the
 * file under .config, then compares both UserFolders results. Keep notes a variable's old value
 * before changing it, and TearDown uses those notes to restore the environment.
 */
#include "platform/core/UserFolders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace sr {
namespace {

namespace fs = std::filesystem;

struct FolderCase {
    const char* name;
    const char* userDirs;  // the line in user-dirs.dirs, nullptr for no file
    const char* pictures;  // relative to the test's home
};

class PicturesFolder : public ::testing::TestWithParam<FolderCase> {
  protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() / ("schoolrun_home_" + std::to_string(getpid()));
        // The path depends only on the process id, so a user-dirs.dirs left by an earlier run with
        // the same id would otherwise leak into the NoFile case.
        fs::remove_all(home_);
        fs::create_directories(home_ / ".config");
        Keep("HOME", home_.string());
        Keep("XDG_CONFIG_HOME", std::nullopt);
    }
    void TearDown() override {
        for (auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        fs::remove_all(home_);
    }
    void Keep(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        // The old value is copied before the change below, since setenv may invalidate what getenv
        // returned. nullopt records "was unset", which TearDown must tell apart from empty.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    fs::path home_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_P(PicturesFolder, FollowsTheUserDirectoriesFile) {
    const FolderCase& c = GetParam();
    if (c.userDirs)
        std::ofstream(home_ / ".config" / "user-dirs.dirs")
            << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
            << c.userDirs << "\n";
    // An expected path with a leading slash stands as it is; "Bilder" becomes home_/Bilder.
    std::string expected = c.pictures[0] == '/' ? c.pictures : (home_ / c.pictures).string();
    EXPECT_EQ(UserFolders::Pictures(), expected);
    EXPECT_EQ(UserFolders::Screenshots(), (fs::path(expected) / "Schoolrun").string());
}

INSTANTIATE_TEST_SUITE_P(
    Files, PicturesFolder,
    ::testing::Values(FolderCase{"NoFile", nullptr, "Pictures"},
                      FolderCase{"UnderHome", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "Bilder"},
                      FolderCase{"Absolute", "XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
                      FolderCase{"Unquoted", "XDG_PICTURES_DIR=$HOME/Bilder", "Pictures"},
                      FolderCase{"Relative", "XDG_PICTURES_DIR=\"Bilder\"", "Pictures"}),
    [](const ::testing::TestParamInfo<FolderCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sr
