// The whole game from its first scene, played by the autopilot through the real binary:
//
//   schoolrun --headless --autopilot [--front-end F] [--autopilot-levels N] --dump FILE
//
// A fresh store goes through the start scene and the menu front end into level 1 and,
// pressing "Next" on every level-complete page, on to level 25; the coins at the end are
// exactly the rewards of the levels played and of the kit's follows. (The whole game in one run:
//   schoolrun --headless --autopilot --dt 0.0333 --seconds 20000 --prefs NEW.db --dump -)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "GameRun.h"

namespace sr::test {
namespace {

using nlohmann::json;

// The coins the first scene's welcome gift pays.
int WelcomeGift() {
    std::ifstream in(std::string(SR_DATA_DIR) + "/scenes/KitStart.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string key = "\"WelcomeGiftReward\": ";
    const size_t at = text.find(key);
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + key.size());
}

// The coins the kit's social strip pays for one follow of each network: the autopilot
// takes every follow the main menu offers, once per store.
int FollowRewards() {
    std::ifstream in(std::string(SR_DATA_DIR) + "/prefabs/KitPages.json");
    const json doc = json::parse(in, nullptr, false);
    int sum = 0;
    std::vector<const json*> todo{&doc};
    while (!todo.empty()) {
        const json* j = todo.back();
        todo.pop_back();
        if (j->is_object() && j->value("type", "") == "SocialBtnsController")
            for (const char* f : {"FBRewardCoins", "YoutubeRewardCoins", "TwitterRewardCoins",
                                  "InstagramRewardCoins"})
                sum += j->value(f, 0);
        if (j->is_structured())
            for (const json& c : *j) todo.push_back(&c);
    }
    return sum;
}

// Runs the game headless from build index 0 with the autopilot; `extra` adds flags.
GameRun PlayFromTheStart(const std::string& tag, const std::string& extra) {
    return RunGame("menuflow_" + tag, "--autopilot --dt 0.0333 --seconds 20000 " + extra);
}

// Five runs of five levels each, side by side: the first from a fresh store, each other
// from the store the levels before it leave (the open-level count and the coins they
// paid), the last one to the end of the game.
struct Stretch {
    std::string frontEnd;
    int first;  // the first level of the stretch
};

void PrintTo(const Stretch& s, std::ostream* os) { *os << s.frontEnd << " from level " << s.first; }

constexpr int kStretch = 5;

class WholeGame : public ::testing::TestWithParam<Stretch> {};

TEST_P(WholeGame, EveryLevelIsCompletedThroughTheMenusAndPaysItsReward) {
    const Stretch& s = GetParam();
    const std::vector<int> rewards = LevelRewards("Village1");
    ASSERT_EQ(rewards.size(), 25u);
    int before = 0, after = 0;
    for (int n = 1; n < s.first + kStretch; ++n) (n < s.first ? before : after) += rewards[n - 1];
    after += before;
    // A fresh store is a first run: the autopilot claims the welcome gift before the menu.
    if (s.first == 1) after += WelcomeGift();
    // Each stretch starts on a store whose player has followed nobody yet.
    after += FollowRewards();

    std::string flags =
        "--front-end " + s.frontEnd + " --autopilot-levels " + std::to_string(kStretch);
    if (s.first > 1)
        flags += " --set-pref IsGotWelcomeGift=s:true --set-pref LevelsUnlocked=" +
                 std::to_string(s.first) + " --set-pref TotalMoney=" + std::to_string(before);
    const GameRun r = PlayFromTheStart(s.frontEnd + std::to_string(s.first), flags);
    const std::string log = r.LogTail();
    ASSERT_EQ(r.rc, 0);
    ASSERT_TRUE(r.dump.is_object());
    const json& p = r.dump["prefs"];
    const int last = s.first + kStretch - 1;
    EXPECT_EQ(p.value("LevelsUnlocked", 0), last + 1) << log;
    EXPECT_EQ(p.value("TotalMoney", -1), after) << log;
    EXPECT_EQ(p.value("SelectedLevel", 0), last) << log;
    const std::string end =
        last == 25 ? "every level complete after 5 levels won" : "done after 5 levels won";
    EXPECT_NE(log.find(end), std::string::npos) << log;
}

std::vector<Stretch> Stretches() {
    std::vector<Stretch> out;
    for (const char* fe : {"page-list", "state-driven"})
        for (int first = 1; first <= 25; first += kStretch) out.push_back({fe, first});
    return out;
}

INSTANTIATE_TEST_SUITE_P(FrontEnds, WholeGame, ::testing::ValuesIn(Stretches()), [](const auto& i) {
    std::string n = i.param.frontEnd;
    n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
    return n + "_From" + std::to_string(i.param.first);
});

// A bus opened before the run is the best one owned: the autopilot picks it on the bus
// page and the level is played with it.
struct OpenedBus {
    std::string frontEnd;
    std::string unlock;  // the --set-pref that opens bus 2 on this front end
};

void PrintTo(const OpenedBus& b, std::ostream* os) { *os << b.frontEnd; }

class SecondBus : public ::testing::TestWithParam<OpenedBus> {};

TEST_P(SecondBus, IsChosenAndPlayed) {
    const GameRun r = PlayFromTheStart("bus2" + GetParam().frontEnd,
                                       "--front-end " + GetParam().frontEnd +
                                           " --autopilot-levels 1 --set-pref " + GetParam().unlock);
    const std::string log = r.LogTail();
    ASSERT_EQ(r.rc, 0);
    ASSERT_TRUE(r.dump.is_object());
    const json& p = r.dump["prefs"];
    EXPECT_EQ(p.value("SelectedCar", 0), 2) << log;
    EXPECT_EQ(p.value("SelectedLevel", 0), 1) << log;
    EXPECT_EQ(p.value("LevelsUnlocked", 0), 2) << log;
    EXPECT_EQ(r.dump["StaticVAriables"].value("mGameState", -1), 6) << log;  // LevelComplete
}

INSTANTIATE_TEST_SUITE_P(FrontEnds, SecondBus,
                         ::testing::Values(OpenedBus{"page-list", "CarUnlocked2=s:true"},
                                           OpenedBus{"state-driven", "c2=s:Unlock"}),
                         [](const auto& i) {
                             std::string n = i.param.frontEnd;
                             n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
                             return n;
                         });

}  // namespace
}  // namespace sr::test
