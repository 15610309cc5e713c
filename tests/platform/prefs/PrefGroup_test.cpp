// Write groups: keys that belong together reach the file together, a read-modify-write
// inside a group loses nothing to a second game on the same file, and a file that
// stops taking writes keeps the values in memory until it takes them again.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace sr {
namespace {

using test::TempDir;

int PageCount(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &st, nullptr);
    int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    return n;
}

// Makes the file refuse to grow, the way a full disk does; 0 lifts the limit.
void LimitPages(SqlitePrefStore& s, int pages) {
    std::string sql = "PRAGMA max_page_count=" + std::to_string(pages ? pages : 1 << 30);
    ASSERT_EQ(sqlite3_exec(s.connection(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
}

TEST(PrefGroup, WritesReachTheFileTogetherAtTheOutermostEnd) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    auto game = PrefStore::Open(path);
    auto other = PrefStore::Open(path);
    EXPECT_TRUE(game->WriteGroup([&] {
        game->SetInt("LevelsUnlocked", 2);
        EXPECT_EQ(game->GetInt("LevelsUnlocked"), 2);  // the group reads its own writes
        EXPECT_TRUE(game->WriteGroup([&] { game->SetInt("TotalMoney", 100); }));
        EXPECT_FALSE(other->HasKey("LevelsUnlocked"));
        EXPECT_FALSE(other->HasKey("TotalMoney"));
    }));
    EXPECT_EQ(other->GetInt("LevelsUnlocked"), 2);
    EXPECT_EQ(other->GetInt("TotalMoney"), 100);

    Prefs::SetStore(game.get());
    EXPECT_TRUE(Prefs::WriteGroup([] { Prefs::SetString("CarUnlocked3", "true"); }));
    Prefs::SetStore(nullptr);
    EXPECT_EQ(other->GetString("CarUnlocked3"), "true");
}

// Two games on one file each add coins many times; every addition counts.
TEST(PrefGroup, TwoGamesAddingCoinsToOneFileLoseNoUpdate) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    PrefStore::Open(path)->SetInt("TotalMoney", 0);
    constexpr int kGames = 2, kAdds = 150;
    pid_t pids[kGames];
    for (pid_t& pid : pids) {
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto s = PrefStore::Open(path);
            PrefStore* p = s.get();
            // A group that meets the other game's lock waits in memory and is done again
            // later; the last save at exit waits for the lock.
            for (int i = 0; i < kAdds; ++i)
                p->WriteGroup([p] { p->SetInt("TotalMoney", p->GetInt("TotalMoney") + 1); });
            s.reset();
            _exit(0);
        }
    }
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(PrefStore::Open(path)->GetInt("TotalMoney"), kGames * kAdds);
}

TEST(PrefGroup, AFullDiskKeepsValuesInMemoryTellsOnceAndSavesThemLater) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    auto opened = PrefStore::Open(path);
    auto& s = static_cast<SqlitePrefStore&>(*opened);
    s.SetInt("TotalMoney", 40);
    LimitPages(s, PageCount(s.connection()));
    Log::ClearCaptured();

    const std::string big(64 * 1024, 'x');  // needs pages the file may not take
    s.SetString("big", big);
    EXPECT_EQ(s.notSavingReason(), "the disk is full");
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains("progress is not being saved: the disk is full"));
    EXPECT_FALSE(s.WriteGroup([&s] {
        s.SetInt("TotalMoney", s.GetInt("TotalMoney") + 100);
        s.SetInt("LevelsUnlocked", 2);
    }));
    EXPECT_EQ(Log::Count(LogLevel::Error), 1) << "told once, not at every write";
    // The run goes on with what the player earned.
    EXPECT_EQ(s.GetString("big"), big);
    EXPECT_EQ(s.GetInt("TotalMoney"), 140);
    EXPECT_TRUE(s.HasKey("LevelsUnlocked"));
    EXPECT_EQ(s.All().size(), 3u);
    EXPECT_EQ(PrefStore::Open(path)->GetInt("TotalMoney"), 40);  // the file is untouched
    EXPECT_FALSE(s.Flush());

    LimitPages(s, 0);
    EXPECT_TRUE(s.Flush());
    EXPECT_EQ(s.notSavingReason(), "");
    auto again = PrefStore::Open(path);
    EXPECT_EQ(again->GetInt("TotalMoney"), 140);
    EXPECT_EQ(again->GetInt("LevelsUnlocked"), 2);
    EXPECT_EQ(again->GetString("big"), big);

    // A later spell of failures is told again.
    LimitPages(s, PageCount(s.connection()));
    s.SetString("big2", big);
    EXPECT_EQ(Log::Count(LogLevel::Error), 2);
}

TEST(PrefGroup, AStoreThatCannotBeOpenedSaysSo) {
    TempDir dir;
    std::string path = dir.File("folder");
    std::filesystem::create_directory(path);
    auto s = PrefStore::Open(path);
    EXPECT_EQ(s->notSavingReason(), "the save file cannot be opened");
    EXPECT_FALSE(s->WriteGroup([&s] { s->SetInt("TotalMoney", 5); }));
    EXPECT_EQ(s->GetInt("TotalMoney"), 5);
    EXPECT_EQ(s->notSavingReason(), "the save file cannot be opened");
}

TEST(PrefGroup, AStoreInMemoryByChoiceIsNotAProblem) {
    auto s = PrefStore::Open(":memory:");
    s->SetInt("TotalMoney", 5);
    EXPECT_EQ(s->notSavingReason(), "");
}

}  // namespace
}  // namespace sr
