// Another game holding the save file's write lock: a write group that cannot have the
// lock is kept whole and done again once it can, so nothing the other game wrote
// meanwhile is overwritten with a value computed before it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "TempDir.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace sr {
namespace {

using test::TempDir;

// A second writer on the file, holding its write lock until Commit.
class OtherWriter {
  public:
    explicit OtherWriter(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        Exec("BEGIN IMMEDIATE");
    }
    ~OtherWriter() { sqlite3_close(db_); }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;
    void Exec(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db_);
    }
    void AddCoins(int n) {
        Exec("UPDATE prefs SET value = value + " + std::to_string(n) + " WHERE key = 'TotalMoney'");
    }
    void Commit() { Exec("COMMIT"); }

  private:
    sqlite3* db_ = nullptr;
};

void AddCoins(int n) {
    Prefs::WriteGroup([n] { Prefs::SetInt("TotalMoney", Prefs::GetInt("TotalMoney") + n); });
}

class LockedStore : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = dir_.File("prefs.db");
        game_ = PrefStore::Open(path_);
        game_->SetInt("TotalMoney", 100);
        Prefs::SetStore(game_.get());
    }
    void TearDown() override { Prefs::SetStore(nullptr); }
    int OnDisk(const std::string& key) { return PrefStore::Open(path_)->GetInt(key); }

    TempDir dir_;
    std::string path_;
    std::unique_ptr<PrefStore> game_;
};

TEST_F(LockedStore, AGroupThatCannotHaveTheLockIsDoneAgainWholeOnceItCan) {
    {
        OtherWriter other(path_);
        other.AddCoins(1000);
        AddCoins(7);
        // Meanwhile the game plays on with what it earned.
        EXPECT_EQ(game_->GetInt("TotalMoney"), 107);
        other.Commit();
    }
    game_->Flush();
    EXPECT_EQ(OnDisk("TotalMoney"), 1107) << "the other game's 1000 coins were overwritten";
    EXPECT_EQ(game_->GetInt("TotalMoney"), 1107);
    EXPECT_EQ(game_->notSavingReason(), "");
}

// Groups queued behind the lock keep their order, and a plain write made meanwhile is not
// written ahead of the groups before it.
TEST_F(LockedStore, QueuedGroupsAndWritesReachTheFileInTheirOrder) {
    {
        OtherWriter other(path_);
        other.AddCoins(50);
        AddCoins(7);
        game_->SetInt("LevelsUnlocked", 4);
        AddCoins(3);
        Prefs::WriteGroup([] {
            if (Prefs::GetInt("LevelsUnlocked") < 5) Prefs::SetInt("LevelsUnlocked", 5);
        });
        EXPECT_EQ(game_->GetInt("TotalMoney"), 110);
        EXPECT_EQ(game_->GetInt("LevelsUnlocked"), 5);
        other.Commit();
    }
    game_->Flush();
    EXPECT_EQ(OnDisk("TotalMoney"), 160);
    EXPECT_EQ(OnDisk("LevelsUnlocked"), 5);
}

// The lock still held when the game closes: the exit waits for it, so nothing is lost.
TEST_F(LockedStore, WhatWaitsForTheLockIsSavedWhenTheGameCloses) {
    OtherWriter other(path_);
    AddCoins(7);
    other.Commit();
    Prefs::SetStore(nullptr);
    game_.reset();
    EXPECT_EQ(OnDisk("TotalMoney"), 107);
}

}  // namespace
}  // namespace sr
