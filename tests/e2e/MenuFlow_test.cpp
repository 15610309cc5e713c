// The whole game from its first scene, played by the autopilot through the real binary:
//
//   schoolrun --headless --autopilot [--front-end F] [--autopilot-levels N] --dump FILE
//
// A fresh store goes through the start scene and the menu front end into level 1 and,
// pressing "Next" on every level-complete page, on to level 25; the coins at the end are
// exactly the rewards of the levels played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace sr::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::string DataDir() { return std::string(SR_TEST_DIR) + "/../data"; }
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// The rewards of levels 1 to 25 as the theme scene's level manager lists them.
std::vector<int> Rewards(const std::string& scene) {
    std::ifstream in(DataDir() + "/scenes/" + scene + ".json");
    json doc = json::parse(in, nullptr, false);
    if (doc.is_object())
        for (const json& o : doc.value("objects", json::array()))
            for (const json& c : o.value("components", json::array()))
                if (c.value("type", "") == "LevelManagerScript")
                    return c.value("LevelReward", std::vector<int>{});
    return {};
}

struct GameRun {
    int rc = -1;
    json dump;
    std::string log;  // the dump's log tail without the autopilot's presses
};

// Runs the game headless from build index 0 with the autopilot; `extra` adds flags.
GameRun PlayFromTheStart(const std::string& tag, const std::string& extra) {
    const std::string stem =
        (fs::temp_directory_path() / ("schoolrun_menuflow_" + tag + "_" + std::to_string(getpid())))
            .string();
    const std::string prefs = stem + ".db", dump = stem + ".json", out = stem + ".log";
    const std::string cmd =
        Quote(SR_BINARY) + " --headless --autopilot --dt 0.0333 --seconds 20000" + " --prefs " +
        Quote(prefs) + " --dump " + Quote(dump) + " " + extra + " > " + Quote(out) + " 2>&1";
    GameRun r;
    r.rc = std::system(cmd.c_str());
    std::ifstream in(dump);
    r.dump = json::parse(in, nullptr, false);
    for (const std::string& f : {prefs, prefs + "-wal", prefs + "-shm", dump, out}) fs::remove(f);
    if (r.dump.is_object())
        for (const json& l : r.dump["log"]) {
            std::string line = l.get<std::string>();
            if (line.find("Autopilot: press") == std::string::npos) r.log += line + "\n";
        }
    return r;
}

class WholeGame : public ::testing::TestWithParam<std::string> {};

TEST_P(WholeGame, AFreshStoreCompletesEveryLevelThroughTheMenus) {
    const std::vector<int> rewards = Rewards("Village1");
    ASSERT_EQ(rewards.size(), 25u);
    int sum = 0;
    for (int r : rewards) sum += r;

    GameRun r = PlayFromTheStart(GetParam(), "--front-end " + GetParam());
    ASSERT_EQ(r.rc, 0);
    ASSERT_TRUE(r.dump.is_object());
    const json& p = r.dump["prefs"];
    EXPECT_EQ(p.value("LevelsUnlocked", 0), 26) << r.log;
    EXPECT_EQ(p.value("TotalMoney", -1), sum) << r.log;
    EXPECT_NE(r.log.find("every level complete after 25 levels won"), std::string::npos) << r.log;
}

INSTANTIATE_TEST_SUITE_P(FrontEnds, WholeGame, ::testing::Values("page-list"), [](const auto& i) {
    std::string n = i.param;
    n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
    return n;
});

// A bus opened before the run is the best one owned: the autopilot picks it on the bus
// page and the level is played with it.
TEST(MenuFlow, AnOpenedSecondBusIsChosenAndPlayed) {
    GameRun r = PlayFromTheStart("bus2", "--autopilot-levels 1 --set-pref CarUnlocked2=s:true");
    ASSERT_EQ(r.rc, 0);
    ASSERT_TRUE(r.dump.is_object());
    const json& p = r.dump["prefs"];
    EXPECT_EQ(p.value("SelectedCar", 0), 2) << r.log;
    EXPECT_EQ(p.value("LevelsUnlocked", 0), 2) << r.log;
    EXPECT_EQ(r.dump["scene"], "Village1");
    EXPECT_EQ(r.dump["StaticVAriables"].value("mGameState", -1), 6) << r.log;  // LevelComplete
}

}  // namespace
}  // namespace sr::test
