// A game booking progress (levels completed, rewards paid, buses bought) is killed at
// random moments, many times over the same save file. After every kill the file passes
// its integrity check, opens without a warning, and holds exactly the progress of every
// step the game finished, plus the step in flight either wholly or not at all.
#include <gtest/gtest.h>
#include <sched.h>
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
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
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

Progress Expected(int steps, int startMoney = 0) {
    Progress p;
    p.money = startMoney;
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
// With `killAtCommit` > 0 it dies just before its commit of that number. Another game
// may hold the file: a step is reported once it is on disk, as the game's frames would
// save it once the file is free.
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
                Coins::Spend(kBusPrice, [bus = BusOf(i)] {
                    Prefs::SetString(PrefKeys::CarUnlocked(bus), PrefKeys::True);
                });
                break;
        }
        while (!store->Flush()) sched_yield();
        KilledChild::Ack(ackFd, i);
    }
}

constexpr int kOtherCoins = 1000;
constexpr const char* kOtherBookings = "OtherGameBookings";

// Child: a second game on the same file, paying itself coins again and again, each time
// holding the write lock for a random while (its count of payments goes with them).
[[noreturn]] void OtherGame(const std::string& path, unsigned seed) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) _exit(6);
    sqlite3_busy_timeout(db, 60000);
    std::mt19937 rng(seed);
    const std::string pay = "UPDATE prefs SET value = value + " + std::to_string(kOtherCoins) +
                            " WHERE key = 'TotalMoney';"
                            " INSERT INTO prefs (key, kind, value) VALUES ('" +
                            kOtherBookings +
                            "', 0, 1) ON CONFLICT (key) DO UPDATE SET value = value + 1;";
    for (;;) {
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) continue;
        if (sqlite3_exec(db, pay.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) _exit(7);
        usleep(
            std::uniform_int_distribution<unsigned>(0, 8000)(rng));  // past a write's wait, often
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(8);
        usleep(std::uniform_int_distribution<unsigned>(0, 4000)(rng));
    }
}

// When a round's kill lands: half the kills exactly between two commits, half at any
// moment at all (after some acknowledged steps and a spin into the next one).
struct KillPlan {
    bool atCommit;
    int killAtCommit;  // the commit the child dies at; 0 for a kill from outside
    size_t waitFor;
    int spin;
    std::string Describe(int round) const {
        return "kill " + std::to_string(round) + ": at commit " + std::to_string(killAtCommit) +
               ", else after " + std::to_string(waitFor) + " steps and " + std::to_string(spin) +
               " spins";
    }
};

KillPlan NextKill(int round, std::mt19937& rng) {
    KillPlan p{};
    p.atCommit = round % 2 == 0;
    p.killAtCommit = p.atCommit ? std::uniform_int_distribution<int>(1, 30)(rng) : 0;
    p.waitFor = std::uniform_int_distribution<size_t>(1, 12)(rng);
    p.spin = std::uniform_int_distribution<int>(0, 200000)(rng);
    return p;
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
        const KillPlan plan = NextKill(round, rng);
        SCOPED_TRACE(plan.Describe(round));
        const bool atCommit = plan.atCommit;
        const int killAtCommit = plan.killAtCommit;
        const size_t waitFor = plan.waitFor;
        const int spin = plan.spin;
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

// The same kills, with a second game on the file holding its write lock at random
// moments and paying itself coins: every step of the game is whole or absent, none it
// finished is lost, and none of the other game's payments is written over.
TEST(ProgressKill, WithASecondWriterEveryBookingIsWholeAndNoneIsLost) {
    char tmpl[] = "/tmp/sr-kill2-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl, path = dir + "/prefs.db";
    // Enough coins that every purchase goes through whatever the other game pays.
    constexpr int kStart = 1000000;
    PrefStore::Open(path)->SetInt(PrefKeys::TotalMoney, kStart);
    std::mt19937 rng(20270103);
    int done = 0, inFlightSeen = 0, otherPayments = 0;
    constexpr int kKills = 20;
    for (int round = 0; round < kKills; ++round) {
        const KillPlan plan = NextKill(round, rng);
        SCOPED_TRACE(plan.Describe(round));
        const bool atCommit = plan.atCommit;
        const int killAtCommit = plan.killAtCommit;
        const size_t waitFor = plan.waitFor;
        const int spin = plan.spin;
        const unsigned seed = static_cast<unsigned>(rng());
        KilledChild other([&](int) { OtherGame(path, seed); });
        KilledChild child([&](int ackFd) { Play(path, done, ackFd, killAtCommit); });
        ASSERT_TRUE(child.started() && other.started());
        if (!atCommit) {
            child.ReadAcks(waitFor);
            volatile unsigned sink = 0;
            for (int k = 0; k < spin; ++k) sink = sink + 1u;
            child.Kill();
        }
        ASSERT_TRUE(child.EndedByKill()) << child.status();
        other.Kill();
        ASSERT_TRUE(other.EndedByKill()) << other.status();

        ASSERT_EQ(QuickCheck(path), "ok");
        Log::ClearCaptured();
        auto store = PrefStore::Open(path);
        EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 0);
        const int paid = store->GetInt(kOtherBookings);
        EXPECT_GE(paid, otherPayments);
        otherPayments = paid;
        const int acked = child.acks().empty() ? done : child.acks().back() + 1;
        Progress got = Read(*store);
        got.money -= kOtherCoins * paid;  // what is left is the game's own
        if (got == Expected(acked + 1, kStart)) {
            ++inFlightSeen;
            done = acked + 1;
        } else {
            ASSERT_EQ(Describe(got), Describe(Expected(acked, kStart)))
                << "after " << acked << " finished steps and " << paid
                << " payments of the other game";
            done = acked;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    EXPECT_GT(done, kKills);
    EXPECT_GT(otherPayments, 0);
    RecordProperty("StepsBooked", done);
    RecordProperty("InFlightStepsFoundWhole", inFlightSeen);
    RecordProperty("OtherGamePayments", otherPayments);
}

}  // namespace
}  // namespace sr::test
