// A disk that is full, for real: a small tmpfs filled to the last byte. The saved
// progress is still shown and played on, the player is told it is not being saved, it is
// written once there is room again, and a screenshot that does not fit fails whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/prefs/PrefStore.h"
#include "support/SmallDisk.h"

namespace sr::test {
namespace {

namespace fs = std::filesystem;

class FullDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "sr-fulldisk-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        disk_ = (dir_ / "disk").string();
        store_ = disk_ + "/prefs.db";
        err_ = (dir_ / "err.txt").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Runs `body` with the small disk mounted; skips where no disk can be mounted.
    int OnDisk(const std::function<int()>& body) {
        const int rc = SmallDisk::Run(disk_, 1 << 20, body);
        if (rc == SmallDisk::kNoMount) skipped_ = true;
        return rc;
    }
    // The progress of an earlier run, then a disk with no room left.
    int SavedThenFull() {
        {
            auto s = PrefStore::Open(store_);
            s->SetInt("LevelsUnlocked", 9);
            s->SetInt("TotalMoney", 777);
        }
        SmallDisk::Fill(disk_);
        return 0;
    }
    std::string Err() {
        std::ifstream in(err_);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
    std::string disk_, store_, err_;
    bool skipped_ = false;
};

#define SKIP_WITHOUT_A_DISK() \
    if (skipped_) GTEST_SKIP() << "a tmpfs cannot be mounted here (no root, no user namespaces)"

TEST_F(FullDisk, TheSavedProgressIsShownAndWrittenWithWhatWasEarnedOnceThereIsRoom) {
    const int rc = OnDisk([&] {
        SavedThenFull();
        auto s = PrefStore::Open(store_);
        if (s->GetInt("LevelsUnlocked") != 9 || s->GetInt("TotalMoney") != 777) return 10;
        if (s->notSavingReason() != "the disk is full") return 11;
        s->SetInt("TotalMoney", 784);
        if (s->GetInt("TotalMoney") != 784) return 12;
        if (s->Flush()) return 13;
        fs::remove(disk_ + "/fill");
        if (!s->Flush() || !s->notSavingReason().empty()) return 14;
        s.reset();
        auto again = PrefStore::Open(store_);
        if (again->GetInt("TotalMoney") != 784 || again->GetInt("LevelsUnlocked") != 9) return 15;
        return 0;
    });
    SKIP_WITHOUT_A_DISK();
    EXPECT_NE(rc, 10) << "the saved progress was not read";
    EXPECT_NE(rc, 11) << "the player is not told that the disk is full";
    EXPECT_NE(rc, 12) << "what was earned is not played on";
    EXPECT_NE(rc, 13) << "a full disk reported as saved";
    EXPECT_NE(rc, 14) << "not saved once there was room";
    EXPECT_NE(rc, 15) << "the file does not hold the run's progress";
    EXPECT_EQ(rc, 0);
}

TEST_F(FullDisk, TheGameStartsWithTheSavedProgressAndSaysItIsNotSaving) {
    const std::string dump = (dir_ / "dump.json").string();
    const int rc = OnDisk([&] {
        SavedThenFull();
        return SmallDisk::RunGame("--headless --frames 3 --prefs " + store_ + " --dump " + dump,
                                  err_);
    });
    SKIP_WITHOUT_A_DISK();
    ASSERT_EQ(rc, 0) << Err();
    std::ifstream in(dump);
    const nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(d.is_object()) << Err();
    EXPECT_EQ(d["prefs"].value("LevelsUnlocked", 0), 9) << d["prefs"].dump();
    EXPECT_EQ(d["prefs"].value("TotalMoney", 0), 777) << d["prefs"].dump();
    EXPECT_NE(Err().find("progress is not being saved: the disk is full"), std::string::npos)
        << Err();
}

TEST_F(FullDisk, AScreenshotThatDoesNotFitFailsAndLeavesNoPartOfItself) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    const int rc = OnDisk([&] {
        SmallDisk::Fill(disk_);
        const int game = SmallDisk::RunGame(
            "--windowed --size 320x240 --prefs :memory: "
            "--screenshot " +
                disk_ + "/shot.png --at-frame 2",
            err_);
        // What the disk holds is only to be seen from inside its namespace.
        for (const auto& e : fs::directory_iterator(disk_))
            if (e.path().filename() != "fill") return 100;
        return game;
    });
    SKIP_WITHOUT_A_DISK();
    EXPECT_NE(rc, 100) << "a part of the picture was left on the disk";
    EXPECT_EQ(rc, 1) << Err();
    EXPECT_NE(Err().find("Cannot write screenshot " + disk_ + "/shot.png"), std::string::npos)
        << Err();
}

}  // namespace
}  // namespace sr::test
