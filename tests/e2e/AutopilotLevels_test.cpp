// Every level of both theme scenes, played by the autopilot in the real binary:
//
//   schoolrun --headless --scene Village1 --set-pref SelectedLevel=N --autopilot --dump FILE
//
// Each scene and level is its own test, so CTest runs them side by side. A level counts
// as played when the run ends on the level-complete page with the next level open and
// the level's reward added to the coins.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "GameRun.h"

namespace sr::test {
namespace {

using nlohmann::json;

constexpr int kLevels = 25;
constexpr int kCoinsBefore = 1000;
// Frame time and a cap on the run (real seconds of the fixed clock): the autopilot ends
// the run itself as soon as the level is decided.
constexpr const char* kDt = "0.0333";
constexpr const char* kSecondsCap = "600";

struct Case {
    std::string scene;
    int level;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << " level " << c.level; }

// The level's reward as the scene's level manager lists it, or -1.
int RewardOf(const std::string& scene, int level) {
    const std::vector<int> r = LevelRewards(scene);
    return level >= 1 && level <= static_cast<int>(r.size()) ? r[level - 1] : -1;
}

class AutopilotLevel : public ::testing::TestWithParam<Case> {};

TEST_P(AutopilotLevel, IsCompleted) {
    const Case& c = GetParam();
    if (!HasScene(c.scene)) GTEST_SKIP() << c.scene << " is not part of the game's data yet";
    const int reward = RewardOf(c.scene, c.level);
    ASSERT_GT(reward, 0) << "no reward listed for level " << c.level;

    const GameRun r =
        RunGame("e2e_" + c.scene + "_" + std::to_string(c.level),
                "--scene " + c.scene + " --set-pref SelectedLevel=" + std::to_string(c.level) +
                    " --set-pref TotalMoney=" + std::to_string(kCoinsBefore) +
                    " --autopilot --dt " + kDt + " --seconds " + kSecondsCap);
    ASSERT_EQ(r.rc, 0) << r.command;
    ASSERT_TRUE(r.dump.is_object()) << "no dump from " << r.command;

    const json& state = r.dump["StaticVAriables"];
    const json& p = r.dump["prefs"];
    const std::string tail = r.LogTail();
    EXPECT_EQ(state.value("mGameState", -1), 6) << "not on the level-complete page; log:\n" << tail;
    EXPECT_GE(p.value("LevelsUnlocked", 0), c.level + 1);
    EXPECT_EQ(p.value("TotalMoney", 0), kCoinsBefore + reward);
}

// Nobody drives: the panel is closed by a scripted press and the clock runs out. A level
// without extra time goes straight to the level-failed page and pays nothing.
TEST(LevelWithoutADriver, FailsWhenTheClockRunsOut) {
    const std::string scene = "Village1";
    if (!HasScene(scene)) GTEST_SKIP();
    const GameRun r =
        RunGame("e2e_timeout",
                "--scene " + scene +
                    " --set-pref SelectedLevel=1 --set-pref Tutorial=1 --set-pref TotalMoney=" +
                    std::to_string(kCoinsBefore) + " --dt " + kDt + " --seconds 95",
                R"([{"time": 1.5, "press": "HUD/InstructionPage/Close"}])");
    ASSERT_EQ(r.rc, 0) << r.command;
    ASSERT_TRUE(r.dump.is_object());
    const json& d = r.dump;
    EXPECT_EQ(d["StaticVAriables"].value("mGameState", -1), 5);  // LevelFailed
    EXPECT_EQ(d["prefs"].value("TotalMoney", 0), kCoinsBefore);
    EXPECT_LT(d["prefs"].value("LevelsUnlocked", 0), 2);
}

// A first run: the store holds nothing, so the level and the bus are settled to 1 and
// the level is won like any other.
TEST(AFreshStore, PlaysLevelOneToTheEnd) {
    const std::string scene = "City1";
    if (!HasScene(scene)) GTEST_SKIP();
    const GameRun r = RunGame("e2e_fresh", "--scene " + scene + " --autopilot --dt " +
                                               std::string(kDt) + " --seconds 300");
    ASSERT_EQ(r.rc, 0) << r.command;
    ASSERT_TRUE(r.dump.is_object());
    const json& d = r.dump;
    EXPECT_EQ(d["StaticVAriables"].value("mGameState", -1), 6);  // LevelComplete
    EXPECT_EQ(d["prefs"].value("LevelsUnlocked", 0), 2);
    EXPECT_EQ(d["prefs"].value("TotalMoney", 0), RewardOf(scene, 1));
}

std::vector<Case> AllLevels() {
    std::vector<Case> cases;
    for (const char* scene : {"Village1", "City1"})
        for (int n = 1; n <= kLevels; ++n) cases.push_back({scene, n});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenes, AutopilotLevel, ::testing::ValuesIn(AllLevels()),
                         [](const auto& i) {
                             std::string n = std::to_string(i.param.level);
                             return i.param.scene + "_" + (n.size() < 2 ? "0" + n : n);
                         });

}  // namespace
}  // namespace sr::test
