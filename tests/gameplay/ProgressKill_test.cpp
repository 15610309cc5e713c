// A game booking progress (levels completed, rewards paid, buses bought) is killed at
// random moments, many times over the same save file. After every kill the file passes
// its integrity check, opens without a warning, and holds exactly the progress of every
// step the game finished, plus the step in flight either wholly or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "gameplay/Coins.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/PrefStore.h"
#include "platform/core/SqlitePrefStore.h"
#include "support/Harness.h"
#include "support/KilledChild.h"

namespace sr::test {
namespace {

using nlohmann::json;

constexpr int kLevels = 12;
constexpr int kBuses = 10;
constexpr int kVideoCoins = 7;
constexpr int kBusPrice = 120;

int Reward(int level) { return 50 + 25 * level; }

// The level scene the game books its completions in: every level a plain one.
json LevelsScene() {
    json levels = json::array(), refs = json::array(), rewards = json::array();
    for (int n = 1; n <= kLevels; ++n) {
        std::string name = "Level" + std::to_string(n);
        levels.push_back(
            {{"name", name},
             {"active", false},
             {"components",
              json::array({{{"type", "LevelData"},
                            {"_LevelTargets",
                             {{"_levelObjects", json::array({{{"_LevelType", "Score"},
                                                              {"_iTargetCount", 0},
                                                              {"_iTimeforLevel", 300}}})}}}}})}});
        refs.push_back({{"ref", "Levels/" + name}});
        rewards.push_back(Reward(n));
    }
    return {{"objects", json::array({{{"name", "Levels"}, {"children", levels}},
                                     {{"name", "LevelManager"},
                                      {"components", json::array({{{"type", "LevelManagerScript"},
                                                                   {"LevelReward", rewards},
                                                                   {"_goLevelData", refs}}})}}})}};
}

// What the store must hold after the first `steps` steps of the run.
struct Progress {
    int money = 0;
    int unlocked = 0;  // "LevelsUnlocked"; 0: absent
    std::map<int, bool> buses;
    bool operator==(const Progress&) const = default;
};

// Step i of the run: complete a level, watch a video for coins, or buy a bus.
enum class Step { Complete, Video, Buy };
Step KindOf(int i) { return static_cast<Step>(i % 3); }
int LevelOf(int i) { return (i / 3) % kLevels + 1; }
int BusOf(int i) { return (i / 3) % kBuses + 1; }

Progress Expected(int steps) {
    Progress p;
    for (int i = 0; i < steps; ++i) {
        switch (KindOf(i)) {
            case Step::Complete:
                p.money += Reward(LevelOf(i));
                p.unlocked = std::max(p.unlocked, LevelOf(i) + 1);
                break;
            case Step::Video:
                p.money += kVideoCoins;
                break;
            case Step::Buy:
                if (p.money >= kBusPrice) {
                    p.money -= kBusPrice;
                    p.buses[BusOf(i)] = true;
                }
                break;
        }
    }
    return p;
}

Progress Read(PrefStore& s) {
    Progress p;
    p.money = s.GetInt(PrefKeys::TotalMoney);
    p.unlocked = s.GetInt(PrefKeys::LevelsUnlocked);
    for (int b = 1; b <= kBuses; ++b)
        if (s.GetString(PrefKeys::CarUnlocked(b)) == PrefKeys::True) p.buses[b] = true;
    return p;
}

std::string Describe(const Progress& p) {
    std::string s =
        "money " + std::to_string(p.money) + ", unlocked " + std::to_string(p.unlocked) + ", buses";
    for (auto& [b, on] : p.buses) s += " " + std::to_string(b);
    return s;
}

int gCommits = 0;
int gKillAtCommit = 0;

// Runs just before each commit reaches the file: the kill lands between two commits.
int KillAtCommit(void*) {
    if (++gCommits == gKillAtCommit) raise(SIGKILL);
    return 0;
}

// Child: plays the run on, from step `first`, reporting each step once it is booked.
// With `killAtCommit` > 0 it dies just before its commit of that number.
[[noreturn]] void Play(const std::string& path, int first, int ackFd, int killAtCommit) {
    Harness h;
    Log::SetConsoleLevel(LogLevel::Off);  // a level scene without a bus says so each time
    auto store = PrefStore::Open(path);
    Prefs::SetStore(store.get());
    gKillAtCommit = killAtCommit;
    sqlite3_commit_hook(static_cast<SqlitePrefStore&>(*store).connection(), KillAtCommit, nullptr);
    const json scene = LevelsScene();
    for (int i = first;; ++i) {
        switch (KindOf(i)) {
            case Step::Complete: {
                Prefs::SetInt(PrefKeys::SelectedLevel, LevelOf(i));
                if (!h.LoadSceneDoc(scene).empty()) _exit(4);
                LevelManagerScript* lm = LevelManagerScript::Instance.get();
                if (!lm || lm->levelNumber() != LevelOf(i)) _exit(5);
                lm->DelayLC();  // the level end books the unlock and the reward
                break;
            }
            case Step::Video:
                Coins::Add(kVideoCoins);
                break;
            case Step::Buy:
                Coins::Spend(kBusPrice, [&] {
                    Prefs::SetString(PrefKeys::CarUnlocked(BusOf(i)), PrefKeys::True);
                });
                break;
        }
        KilledChild::Ack(ackFd, i);
    }
}

TEST(ProgressKill, EveryBookingIsWholeOrAbsentAndNoFinishedStepIsLost) {
    char tmpl[] = "/tmp/sr-kill-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl, path = dir + "/prefs.db";
    std::mt19937 rng(20261225);
    int done = 0;  // steps the file is known to hold
    int inFlightSeen = 0;
    constexpr int kKills = 40;
    for (int round = 0; round < kKills; ++round) {
        // Half the kills land exactly between two commits, half at any moment at all.
        const bool atCommit = round % 2 == 0;
        const int killAtCommit = atCommit ? std::uniform_int_distribution<int>(1, 30)(rng) : 0;
        const size_t waitFor = std::uniform_int_distribution<size_t>(1, 12)(rng);
        const int spin = std::uniform_int_distribution<int>(0, 200000)(rng);
        SCOPED_TRACE(testing::Message()
                     << "kill " << round << ": at commit " << killAtCommit << ", else after "
                     << waitFor << " steps and " << spin << " spins");
        KilledChild child([&](int ackFd) { Play(path, done, ackFd, killAtCommit); });
        ASSERT_TRUE(child.started());
        if (!atCommit) {
            child.ReadAcks(waitFor);
            // A random moment inside whatever step comes next.
            volatile unsigned sink = 0;
            for (int k = 0; k < spin; ++k) sink = sink + 1u;
            child.Kill();
        }
        ASSERT_TRUE(child.EndedByKill()) << child.status();
        const std::vector<int>& acks = child.acks();
        if (!atCommit) {
            ASSERT_GE(acks.size(), waitFor);
        }

        ASSERT_EQ(QuickCheck(path), "ok");
        Log::ClearCaptured();
        auto store = PrefStore::Open(path);
        EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 0);
        const int acked = acks.empty() ? done : acks.back() + 1;
        const Progress got = Read(*store);
        if (got == Expected(acked + 1)) {
            ++inFlightSeen;
            done = acked + 1;
        } else {
            ASSERT_EQ(Describe(got), Describe(Expected(acked)))
                << "after " << acked << " finished steps";
            done = acked;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    // The run got far enough to unlock levels, pay and buy.
    EXPECT_GT(done, 3 * kKills);
    RecordProperty("StepsBooked", done);
    RecordProperty("InFlightStepsFoundWhole", inFlightSeen);
}

}  // namespace
}  // namespace sr::test
