// Every reader of level facts follows the data folder's level table: a table of 30
// levels, only the first three boarding children, opens levels past the shipped 25.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gameplay/LevelChoice.h"
#include "gameplay/LevelTable.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "menus/StoredProgress.h"
#include "menus/pagelist/LevelSelection.h"
#include "menus/statedriven/LevelUnlockSystem.h"
#include "platform/prefs/PrefStore.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

namespace fs = std::filesystem;

constexpr int kFixtureLevels = 30;

class LevelTableReaders : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("sr-level-table-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        std::string levels;
        for (int n = 1; n <= kFixtureLevels; ++n)
            levels += (n > 1 ? ", " : "") + std::string("{\"number\": ") + std::to_string(n) +
                      ", \"list\": \"" + (n % 2 ? "City1" : "Village1") +
                      "\", \"boardsChildren\": " + (n <= 3 ? "true" : "false") +
                      ", \"childGroup\": 1" + ", \"reward\": " + std::to_string(n * 10) + "}";
        std::ofstream(dir_ / "levels.json")
            << "{\"levels\": [" << levels << "], \"secondGroupFrom\": 12}";
        h = std::make_unique<Harness>(HarnessOptions{.dataDir = dir_.string()});
    }
    void TearDown() override {
        h.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
    std::unique_ptr<Harness> h;
};

TEST_F(LevelTableReaders, TheTableIsTheFolders) {
    const LevelTable& t = LevelTable::Current();
    EXPECT_EQ(t.origin(), (dir_ / "levels.json").string());
    EXPECT_EQ(t.Count(), kFixtureLevels);
    EXPECT_EQ(t.City1().size(), 15u);
    EXPECT_FALSE(t.BoardsChildren(4));
    EXPECT_EQ(h->CountLogged(LogLevel::Warning) + h->CountLogged(LogLevel::Error), 0);
}

// Both front ends' open counts run to one past the table's last level.
TEST_F(LevelTableReaders, OpenCountsRunToOnePastTheLastLevel) {
    struct Case {
        int stored, read;
    };
    for (const Case c : {Case{28, 28}, Case{31, 31}, Case{40, 31}}) {
        SCOPED_TRACE(c.stored);
        Prefs::SetInt(PrefKeys::LevelsUnlocked, c.stored);
        Prefs::SetInt(PrefKeys::UnlockedLevels, c.stored);
        EXPECT_EQ(StoredProgress::LevelsUnlocked(), c.read);
        EXPECT_EQ(LevelUnlockSystem::OpenCount(), c.read);
    }
}

TEST_F(LevelTableReaders, ALevelPastTheShippedOnesIsChosenAndPlayed) {
    Prefs::SetInt(PrefKeys::LevelsUnlocked, kFixtureLevels + 1);
    GameObject* page = h->world().CreateGameObject("LevelPage");
    auto* ls = page->AddComponent<LevelSelection>();
    ls->SelectLevel(kFixtureLevels + 1);  // off the table: refused
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::SelectedLevel));
    ls->SelectLevel(28);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::SelectedLevel), 28);
    EXPECT_EQ(LevelChoice::Level(), 28);
}

// "Next" on the won-level page goes on to the next level, and stays on the last.
TEST_F(LevelTableReaders, NextStopsAtTheTablesLastLevel) {
    GameObject* hud = h->world().CreateGameObject("Hud");
    auto* ui = hud->AddComponent<UI_handlerScript>();
    for (const auto& [from, to] : {std::pair{25, 26}, std::pair{29, 30}, std::pair{30, 30}}) {
        StaticVAriables::_iCurrentLevel = from;
        ui->OnNextLevelClick();
        EXPECT_EQ(StaticVAriables::_iCurrentLevel, to);
    }
}

}  // namespace
}  // namespace sr::test
