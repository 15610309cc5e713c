// The static facade and the default file location.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/prefs/PrefStore.h"

namespace sr {
namespace {

TEST(Prefs, WithoutAStoreUsesATemporaryOneAndWarnsOnce) {
    Prefs::SetStore(nullptr);
    Statics::ResetAll();
    Log::ClearCaptured();
    Prefs::SetInt("TotalMoney", 20);
    EXPECT_EQ(Prefs::GetInt("TotalMoney"), 20);
    EXPECT_TRUE(Prefs::HasKey("TotalMoney"));
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);

    // A reset of all statics gives the next test a clean temporary store.
    Statics::ResetAll();
    EXPECT_FALSE(Prefs::HasKey("TotalMoney"));
}

TEST(Prefs, CallsGoToTheStoreThatWasSet) {
    auto a = PrefStore::Open(":memory:");
    auto b = PrefStore::Open(":memory:");
    Prefs::SetStore(a.get());
    Prefs::SetString("IsRated", "true");
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetStore(b.get());
    EXPECT_EQ(Prefs::GetString("IsRated", "false"), "false");
    EXPECT_EQ(&Prefs::Store(), b.get());
    Prefs::SetStore(nullptr);
    EXPECT_EQ(a->GetString("IsRated"), "true");
    EXPECT_EQ(a->GetFloat("f"), 2.5f);
}

// Sets environment variables for one test and puts them back afterwards.
class EnvVars {
  public:
    void Set(const char* name, const std::string& value) {
        Save(name);
        setenv(name, value.c_str(), 1);
    }
    ~EnvVars() {
        for (auto& [name, old] : saved_) {
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

  private:
    void Save(const char* name) {
        const char* v = std::getenv(name);
        saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Prefs, DefaultPathIsInTheUserDataFolderWhichIsMade) {
    test::TempDir dir;
    EnvVars env;
    env.Set("XDG_DATA_HOME", dir.File("data"));
    std::string path = PrefStore::DefaultPath();
    EXPECT_EQ(path.rfind(dir.File("data") + "/", 0), 0u) << path;
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path).parent_path()));
    // One folder level: the game's own, straight under the data folder.
    EXPECT_EQ(path, dir.File("data/schoolrun/prefs.db"));
}

// Progress an earlier build kept one folder deeper moves up, journal and all, and is
// read back whole; a store already in the new place is never replaced by an old one.
TEST(Prefs, AnEarlierStoreOneFolderDeeperMovesUpWithItsProgress) {
    test::TempDir dir;
    EnvVars env;
    env.Set("XDG_DATA_HOME", dir.File("data"));
    std::filesystem::create_directories(dir.File("data/schoolrun/schoolrun"));
    {
        auto old = PrefStore::Open(dir.File("data/schoolrun/schoolrun/prefs.db"));
        old->SetInt("TotalMoney", 1234);
        old->SetString("c3", "Unlock");
    }
    std::string path = PrefStore::DefaultPath();
    EXPECT_EQ(path, dir.File("data/schoolrun/prefs.db"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("data/schoolrun/schoolrun")));
    auto moved = PrefStore::Open(path);
    EXPECT_EQ(moved->GetInt("TotalMoney"), 1234);
    EXPECT_EQ(moved->GetString("c3"), "Unlock");
    moved->SetInt("TotalMoney", 99);
    moved.reset();

    std::filesystem::create_directories(dir.File("data/schoolrun/schoolrun"));
    PrefStore::Open(dir.File("data/schoolrun/schoolrun/prefs.db"))->SetInt("TotalMoney", 5);
    EXPECT_EQ(PrefStore::DefaultPath(), path);
    EXPECT_EQ(PrefStore::Open(path)->GetInt("TotalMoney"), 99);
    EXPECT_TRUE(std::filesystem::exists(dir.File("data/schoolrun/schoolrun/prefs.db")));
}

std::string gLookupFolder;
std::string LookupForTest(std::string& why) {
    if (gLookupFolder.empty()) why = "no folder for this test";
    return gLookupFolder;
}

// The windowed host names the folder through the platform (SDL); a lookup that fails
// leaves the home fallback with one warning.
TEST(Prefs, AFolderLookupNamesTheFolderAndItsFailureFallsBack) {
    test::TempDir dir;
    EnvVars env;
    env.Set("HOME", dir.File("home"));
    PrefStore::SetUserFolderLookup(LookupForTest);
    gLookupFolder = dir.File("platform/schoolrun/");
    EXPECT_EQ(PrefStore::DefaultPath(), dir.File("platform/schoolrun/prefs.db"));
    gLookupFolder.clear();
    Log::ClearCaptured();
    EXPECT_EQ(PrefStore::DefaultPath(), dir.File("home/.local/share/schoolrun/prefs.db"));
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::Contains("no folder for this test"));
    PrefStore::SetUserFolderLookup(nullptr);
}

TEST(Prefs, DefaultPathFallsBackToHomeWhenTheDataFolderCannotBeMade) {
    test::TempDir dir;
    test::WriteFile(dir.File("file"), "x");
    EnvVars env;
    env.Set("XDG_DATA_HOME", dir.File("file/below-a-file"));
    env.Set("HOME", dir.File("home"));
    Log::ClearCaptured();
    std::string path = PrefStore::DefaultPath();
    EXPECT_EQ(path, dir.File("home/.local/share/schoolrun/prefs.db"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("home/.local/share/schoolrun")));
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    auto s = PrefStore::Open(path);
    s->SetInt("SessionCount", 1);
    EXPECT_EQ(s->GetInt("SessionCount"), 1);
}

}  // namespace
}  // namespace sr
