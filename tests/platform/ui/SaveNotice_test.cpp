// The player is told on screen, once per spell, when progress stops reaching the save
// file, and the values kept meanwhile are saved once the file takes writes again.
#include "platform/ui/SaveNotice.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

int gDirs = 0;  // folders made by this process

class SaveNoticeTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("sr-notice-" + std::to_string(getpid()) + "-" + std::to_string(++gDirs));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "prefs.db").string();
        file_ = PrefStore::Open(path_);
        Prefs::SetStore(file_.get());
        ASSERT_EQ(h->LoadScene(R"({"objects": [{"name": "Ground"}]})"), "");
        h->world().system<SaveNotice>();
    }
    void TearDown() override {
        Prefs::SetStore(&h->prefs());
        file_.reset();
        EngineTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Full: the file may not grow; otherwise it takes anything.
    void SetFull(bool full) {
        sqlite3* db = static_cast<SqlitePrefStore&>(*file_).connection();
        std::string sql = "PRAGMA max_page_count=";
        if (full) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &st, nullptr);
            sqlite3_step(st);
            sql += std::to_string(sqlite3_column_int(st, 0));
            sqlite3_finalize(st);
        } else {
            sql += "1073741824";
        }
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    std::string Banner() {
        auto* text = h->Get<Text>("SaveNotice/Banner/Message");
        return text && text->gameObject()->activeInHierarchy() ? text->text() : "";
    }

    std::filesystem::path dir_;
    std::string path_;
    std::unique_ptr<PrefStore> file_;
};

TEST_F(SaveNoticeTest, AFullDiskIsToldOnceAndTheProgressIsSavedWhenThereIsRoom) {
    h->Step(2);
    EXPECT_EQ(Banner(), "");
    SetFull(true);
    const std::string big(64 * 1024, 'x');
    // Taken beforehand so that only errors logged from here on are counted.
    const int errors = h->CountLogged(LogLevel::Error);
    Prefs::SetString("big", big);
    Prefs::SetInt("TotalMoney", 300);
    h->Step();
    EXPECT_EQ(Banner(), "Progress is not being saved: the disk is full");
    EXPECT_EQ(h->CountLogged(LogLevel::Error) - errors, 1);

    h->StepSeconds(SaveNotice::kShowSeconds + 0.5f);
    EXPECT_EQ(Banner(), "") << "the banner goes after a while";
    // Replaces 300 while the file is still full; the reopened file must hold this later value.
    Prefs::SetInt("TotalMoney", 400);
    h->Step();
    EXPECT_EQ(Banner(), "") << "the same spell is not told twice";
    EXPECT_EQ(h->CountLogged(LogLevel::Error) - errors, 1);

    // Room again: the values kept in memory reach the file without another write.
    SetFull(false);
    h->Step(SaveNotice::kRetryFrames + 1);
    EXPECT_EQ(file_->notSavingReason(), "");
    // A second store on the same path shows what reached the file, not what the first one keeps in
    // memory.
    auto reopened = PrefStore::Open(path_);
    EXPECT_EQ(reopened->GetInt("TotalMoney"), 400);
    EXPECT_EQ(reopened->GetString("big"), big);

    // A new spell is told again.
    SetFull(true);
    // A new key needs new pages, and SetFull has just measured the file at its grown size.
    Prefs::SetString("big2", big);
    h->Step();
    EXPECT_EQ(Banner(), "Progress is not being saved: the disk is full");
}

TEST_F(SaveNoticeTest, TheBannerSurvivesASceneChange) {
    SetFull(true);
    Prefs::SetString("big", std::string(64 * 1024, 'y'));
    h->Step();
    ASSERT_NE(Banner(), "");
    // Neither scene describes the banner, so it has to outlive the replacement of the scene's
    // objects.
    ASSERT_EQ(h->LoadScene(R"({"objects": [{"name": "Other"}]})", "Other"), "");
    h->Step();
    EXPECT_EQ(Banner(), "Progress is not being saved: the disk is full");
}

// Another game holding the file: every frame tries again without waiting for it, a long
// hold is told, and the coins earned meanwhile are saved the frame after it lets go.
TEST_F(SaveNoticeTest, ALongHeldLockIsToldAndWhatWaitedIsSavedTheFrameItEnds) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::SetInt("TotalMoney", 70);
    EXPECT_TRUE(file_->waitingForLock());
    h->Step(2);
    EXPECT_EQ(Banner(), "") << "a moment's hold is not told";
    h->Step(SqlitePrefStore::kLockTriesBeforeNotice);
    EXPECT_EQ(Banner(),
              "Progress is not being saved: another copy of the game is using the save file");
    EXPECT_EQ(Prefs::GetInt("TotalMoney"), 70);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    h->Step();
    EXPECT_FALSE(file_->waitingForLock());
    EXPECT_EQ(file_->notSavingReason(), "");
    EXPECT_EQ(PrefStore::Open(path_)->GetInt("TotalMoney"), 70);
}

}  // namespace
}  // namespace sr::test
