/*
 * Tests the log's file output and the choice of its default path. The first tests open a small
 * log, write past its limit and look at the files left on disk, then try a path that cannot be
 * created. The LogPath cases set or unset XDG_STATE_HOME and HOME before asking for the default
 * path, and the fixture puts both variables back afterwards.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace sr {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, so a check that some text is absent also
// passes for a missing file.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A long session keeps a bounded log: the newest lines in the file, older ones rotated
// beside it, the oldest dropped.
TEST(LogFile, RotatesAtItsSizeAndKeepsAFewOldFiles) {
    fs::path dir = fs::temp_directory_path() / ("schoolrun_log_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::path file = dir / "deep" / "game.log";
    // At most 400 bytes a file and two old files beside the current one.
    ASSERT_TRUE(Log::OpenFile(file.string(), LogLevel::Info, 400, 2));
    Log::Debug("below the file's level");
    // A hundred lines of at least 28 characters make over 2800 bytes, far more than the 1200 that
    // three files of 400 hold, so the oldest lines have to be dropped.
    for (int i = 0; i < 100; ++i) Log::Info("line {} of the session", i);
    // Closed before reading, so that buffered lines are on disk and the next message has no file
    // to go to.
    Log::CloseFile();
    Log::Info("after the file was closed");

    std::string newest = ReadFile(file);
    EXPECT_NE(newest.find("[info] line 99 of the session"), std::string::npos) << newest;
    EXPECT_EQ(newest.find("after the file was closed"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "deep" / "game.1.log"));
    EXPECT_TRUE(fs::exists(dir / "deep" / "game.2.log"));
    EXPECT_FALSE(fs::exists(dir / "deep" / "game.3.log"));
    uintmax_t total = 0;
    for (auto& e : fs::directory_iterator(dir / "deep")) total += e.file_size();
    // Three files of 400 bytes are 1200; the bound of 1400 leaves a little slack.
    EXPECT_LT(total, 3u * 400u + 200u);
    for (auto& e : fs::directory_iterator(dir / "deep"))
        EXPECT_EQ(ReadFile(e.path()).find("below the file's level"), std::string::npos);
    fs::remove_all(dir);
}

TEST(LogFile, AFileThatCannotBeMadeIsOneWarning) {
    // Messages captured by earlier tests would otherwise count towards the single warning expected
    // below.
    Log::ClearCaptured();
    // /proc takes no new directories, not even from root, so the open fails whoever runs the test.
    EXPECT_FALSE(Log::OpenFile("/proc/schoolrun/game.log", LogLevel::Info));
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    Log::Info("the game goes on");
    EXPECT_TRUE(Log::Contains("the game goes on"));
}

struct StateCase {
    const char* name;
    const char* stateHome;  // nullptr: unset
    const char* home;
    const char* expected;
};

class LogPath : public ::testing::TestWithParam<StateCase> {
  protected:
    void TearDown() override {
        restore("XDG_STATE_HOME", savedState_);
        restore("HOME", savedHome_);
    }
    static void restore(const char* name, const std::string& v) {
        if (v.empty())
            unsetenv(name);
        else
            setenv(name, v.c_str(), 1);
    }
    // These initialisers run when GoogleTest constructs the fixture, before the test body touches
    // the environment. An empty string stands for "unset", which is why restore removes the
    // variable in that case.
    std::string savedState_ = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    std::string savedHome_ = std::getenv("HOME") ? std::getenv("HOME") : "";
};

TEST_P(LogPath, FollowsTheDesktopStateFolder) {
    const StateCase& c = GetParam();
    if (c.stateHome)
        setenv("XDG_STATE_HOME", c.stateHome, 1);
    else
        unsetenv("XDG_STATE_HOME");
    if (c.home)
        setenv("HOME", c.home, 1);
    else
        unsetenv("HOME");
    // A relative state folder is passed over in favour of .local/state under HOME, and with
    // neither variable set the path is empty.
    EXPECT_EQ(Log::DefaultFilePath(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Env, LogPath,
    ::testing::Values(StateCase{"StateHomeSet", "/srv/state", "/home/p",
                                "/srv/state/schoolrun/schoolrun.log"},
                      StateCase{"StateHomeUnset", nullptr, "/home/p",
                                "/home/p/.local/state/schoolrun/schoolrun.log"},
                      StateCase{"RelativeStateHomeIgnored", "state", "/home/p",
                                "/home/p/.local/state/schoolrun/schoolrun.log"},
                      StateCase{"NoHomeNoFile", nullptr, nullptr, ""}),
    [](const ::testing::TestParamInfo<StateCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sr
