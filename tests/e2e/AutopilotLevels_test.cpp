// Every level of both theme scenes, played by the autopilot in the real binary:
//
//   schoolrun --headless --scene Village1 --set-pref SelectedLevel=N --autopilot --dump FILE
//
// Each scene and level is its own test, so CTest runs them side by side. A level counts
// as played when the run ends on the level-complete page with the next level open and
// the level's reward added to the coins.
#include <gtest/gtest.h>
#include <unistd.h>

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

std::string DataDir() { return std::string(SR_TEST_DIR) + "/../data"; }

// The level's reward as the scene's level manager lists it, or -1.
int RewardOf(const std::string& scene, int level) {
    std::ifstream in(DataDir() + "/scenes/" + scene + ".json");
    json doc = json::parse(in, nullptr, false);
    if (!doc.is_object()) return -1;
    for (const json& o : doc.value("objects", json::array()))
        for (const json& c : o.value("components", json::array()))
            if (c.value("type", "") == "LevelManagerScript") {
                const json& r = c.value("LevelReward", json::array());
                return level <= static_cast<int>(r.size()) ? r[level - 1].get<int>() : -1;
            }
    return -1;
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

class AutopilotLevel : public ::testing::TestWithParam<Case> {};

TEST_P(AutopilotLevel, IsCompleted) {
    const Case& c = GetParam();
    if (!fs::exists(DataDir() + "/scenes/" + c.scene + ".json"))
        GTEST_SKIP() << c.scene << " is not part of the game's data yet";
    const int reward = RewardOf(c.scene, c.level);
    ASSERT_GT(reward, 0) << "no reward listed for level " << c.level;

    const std::string stem =
        (fs::temp_directory_path() / ("schoolrun_e2e_" + c.scene + "_" + std::to_string(c.level) +
                                      "_" + std::to_string(getpid())))
            .string();
    const std::string prefs = stem + ".db", dump = stem + ".json", out = stem + ".log";
    std::string cmd = Quote(SR_BINARY) + " --headless --scene " + c.scene +
                      " --set-pref SelectedLevel=" + std::to_string(c.level) +
                      " --set-pref TotalMoney=" + std::to_string(kCoinsBefore) + " --prefs " +
                      Quote(prefs) + " --autopilot --dt " + kDt + " --seconds " + kSecondsCap +
                      " --dump " + Quote(dump) + " > " + Quote(out) + " 2>&1";
    int rc = std::system(cmd.c_str());
    std::ifstream in(dump);
    json d = json::parse(in, nullptr, false);
    for (const std::string& f : {prefs, prefs + "-wal", prefs + "-shm", dump, out}) fs::remove(f);
    ASSERT_EQ(rc, 0) << cmd;
    ASSERT_TRUE(d.is_object()) << "no dump from " << cmd;

    const json& state = d["StaticVAriables"];
    const json& p = d["prefs"];
    std::string tail;
    for (const json& l : d["log"]) {
        std::string line = l.get<std::string>();
        if (line.find("Autopilot: press") == std::string::npos) tail += line + "\n";
    }
    EXPECT_EQ(state.value("mGameState", -1), 6) << "not on the level-complete page; log:\n" << tail;
    EXPECT_GE(p.value("LevelsUnlocked", 0), c.level + 1);
    EXPECT_EQ(p.value("TotalMoney", 0), kCoinsBefore + reward);
}

// Nobody drives: the panel is closed by a scripted press and the clock runs out. A level
// without extra time goes straight to the level-failed page and pays nothing.
TEST(LevelWithoutADriver, FailsWhenTheClockRunsOut) {
    const std::string scene = "Village1";
    if (!fs::exists(DataDir() + "/scenes/" + scene + ".json")) GTEST_SKIP();
    const std::string stem =
        (fs::temp_directory_path() / ("schoolrun_e2e_timeout_" + std::to_string(getpid())))
            .string();
    const std::string prefs = stem + ".db", dump = stem + ".json", script = stem + ".script";
    {
        std::ofstream s(script);
        s << R"([{"time": 1.5, "press": "HUD/InstructionPage/Close"}])";
    }
    std::string cmd = Quote(SR_BINARY) + " --headless --scene " + scene +
                      " --set-pref SelectedLevel=1 --set-pref Tutorial=1 --set-pref TotalMoney=" +
                      std::to_string(kCoinsBefore) + " --prefs " + Quote(prefs) + " --script " +
                      Quote(script) + " --dt " + kDt + " --seconds 95 --dump " + Quote(dump) +
                      " > /dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    std::ifstream in(dump);
    json d = json::parse(in, nullptr, false);
    for (const std::string& f : {prefs, prefs + "-wal", prefs + "-shm", dump, script})
        fs::remove(f);
    ASSERT_EQ(rc, 0) << cmd;
    ASSERT_TRUE(d.is_object());
    EXPECT_EQ(d["StaticVAriables"].value("mGameState", -1), 5);  // LevelFailed
    EXPECT_EQ(d["prefs"].value("TotalMoney", 0), kCoinsBefore);
    EXPECT_LT(d["prefs"].value("LevelsUnlocked", 0), 2);
}

// A first run: the store holds nothing, so the level and the bus are settled to 1 and
// the level is won like any other.
TEST(AFreshStore, PlaysLevelOneToTheEnd) {
    const std::string scene = "City1";
    if (!fs::exists(DataDir() + "/scenes/" + scene + ".json")) GTEST_SKIP();
    const std::string stem =
        (fs::temp_directory_path() / ("schoolrun_e2e_fresh_" + std::to_string(getpid()))).string();
    const std::string prefs = stem + ".db", dump = stem + ".json";
    std::string cmd = Quote(SR_BINARY) + " --headless --scene " + scene + " --prefs " +
                      Quote(prefs) + " --autopilot --dt " + kDt + " --seconds 300 --dump " +
                      Quote(dump) + " > /dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    std::ifstream in(dump);
    json d = json::parse(in, nullptr, false);
    for (const std::string& f : {prefs, prefs + "-wal", prefs + "-shm", dump}) fs::remove(f);
    ASSERT_EQ(rc, 0) << cmd;
    ASSERT_TRUE(d.is_object());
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
