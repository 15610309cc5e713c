// Every level of both theme scenes, played by the autopilot in the real binary:
//
//   schoolrun --headless --scene Village1 --set-pref SelectedLevel=N --autopilot --dump FILE
//
// Each scene and level is its own test, so CTest runs them side by side. A level counts
// as played when the run ends on the level-complete page with the next level open and
// the level's reward added to the coins.
//
// Every level must be won with every bus: the buses differ in length, lock and speed, and
// a long one that swings wide or a short one that stops short shows where the level or
// the driving falls down. The suite plays each level with two buses in turn (every bus
// five times per scene) and with the pairs that once failed; SR_AUTOPILOT_GRID=full plays
// all 25 x 10 in both scenes, and tools/autopilot_grid.py plays that grid on a release
// build in seconds.
#include <gtest/gtest.h>

#include <cstdlib>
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

constexpr int kBuses = 10;

struct Case {
    std::string scene;
    int level;
    int bus = 0;  // 0: whatever the store holds (nothing: bus 1)
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.scene << " level " << c.level;
    if (c.bus) *os << " bus " << c.bus;
}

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
        RunGame("e2e_" + c.scene + "_" + std::to_string(c.level) + "_" + std::to_string(c.bus),
                "--scene " + c.scene + " --set-pref SelectedLevel=" + std::to_string(c.level) +
                    (c.bus ? " --set-pref SelectedCar=" + std::to_string(c.bus) : "") +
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

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

INSTANTIATE_TEST_SUITE_P(Scenes, AutopilotLevel, ::testing::ValuesIn(AllLevels()),
                         [](const auto& i) {
                             return i.param.scene + "_" + TwoDigits(i.param.level);
                         });

std::vector<Case> LevelsByBus() {
    const char* grid = std::getenv("SR_AUTOPILOT_GRID");
    const bool full = grid && std::string(grid) == "full";
    // Pairs that once failed: the first stop served from afar (a short bus), the oncoming
    // lane taken in a tight corner (the longest ones).
    const Case pinned[] = {{"Village1", 12, 2}, {"City1", 17, 2}, {"Village1", 24, 8},
                           {"City1", 12, 8},    {"City1", 9, 3},  {"City1", 11, 8}};
    std::vector<Case> cases;
    const char* scenes[] = {"Village1", "City1"};
    for (int s = 0; s < 2; ++s)
        for (int n = 1; n <= kLevels; ++n)
            for (int b = 2; b <= kBuses; ++b) {
                bool take = full || (n + b + 3 * s) % 5 == 0;
                for (const Case& p : pinned)
                    take = take || (p.scene == scenes[s] && p.level == n && p.bus == b);
                if (take) cases.push_back({scenes[s], n, b});
            }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Buses, AutopilotLevel, ::testing::ValuesIn(LevelsByBus()),
                         [](const auto& i) {
                             return i.param.scene + "_" + TwoDigits(i.param.level) + "_bus" +
                                    TwoDigits(i.param.bus);
                         });

}  // namespace
}  // namespace sr::test
