// The end of a run in the real binary: the process leaves without taking its world
// apart, so what it must keep has to be on disk by then. Each way a run can end is
// checked against what the run itself reported at its end (--dump): every stored
// preference is in the save file, and every log line is in the log file, in order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs/PrefStore.h"

namespace sr::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct EndCase {
    const char* name;
    const char* flags;  // how the run ends
    int gameState;      // StaticVAriables.mGameState at the end
    bool levelTwoOpen;  // the win was booked
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

const EndCase kEnds[] = {
    // The autopilot ends the run itself once the level is won.
    {"LevelWon", "--autopilot --seconds 300", 6, true},
    // Cut off by the frame limit in the middle of play: nothing won yet.
    {"FrameLimit", "--autopilot --frames 200", 4, false},
    // Nobody drives and the time limit ends it on the instruction panel.
    {"TimeLimit", "--seconds 2", -1, false},
};

std::string Quote(const std::string& s) { return "'" + s + "'"; }

std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

class ARunsEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ARunsEnd, LeavesEveryStoredValueAndLogLineOnDisk) {
    const EndCase& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("schoolrun_e2e_end_" + std::string(c.name) +
                                                      "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string prefs = (dir / "prefs.db").string(), dump = (dir / "dump.json").string();
    std::string cmd = "XDG_STATE_HOME=" + Quote((dir / "state").string()) + " " + Quote(SR_BINARY) +
                      " --headless --scene City1 --set-pref SelectedLevel=1 --set-pref "
                      "TotalMoney=500 --set-pref Player=s:kept --seed 7 --dt 0.0333 --prefs " +
                      Quote(prefs) + " --dump " + Quote(dump) + " " + c.flags + " > " +
                      Quote((dir / "out.txt").string()) + " 2>&1";
    int rc = std::system(cmd.c_str());
    std::ifstream in(dump);
    json d = json::parse(in, nullptr, false);
    ASSERT_EQ(rc, 0) << cmd;
    ASSERT_TRUE(d.is_object()) << "no dump from " << cmd;
    if (c.gameState >= 0) {
        EXPECT_EQ(d["StaticVAriables"].value("mGameState", -1), c.gameState);
    }

    // The save file, opened afresh as the next run would, holds what the run had stored.
    {
        auto store = PrefStore::Open(prefs);
        ASSERT_TRUE(store);
        json onDisk = json::object();
        for (auto& e : store->All()) std::visit([&](auto&& v) { onDisk[e.key] = v; }, e.value);
        EXPECT_EQ(onDisk, d["prefs"]);
        EXPECT_EQ(store->GetString("Player", ""), "kept");
        EXPECT_EQ(store->GetInt("LevelsUnlocked", 0) >= 2, c.levelTwoOpen);
    }

    // The log file holds the run's last lines, in order, at their level and above.
    std::vector<std::string> file = Lines((dir / "state" / "schoolrun" / "schoolrun.log").string());
    ASSERT_FALSE(file.empty()) << "no log file";
    std::vector<std::string> reported;
    for (const json& l : d["log"]) {
        std::string line = l.get<std::string>();
        if (line.rfind("[info]", 0) == 0 || line.rfind("[warning]", 0) == 0 ||
            line.rfind("[error]", 0) == 0)
            reported.push_back(line);
    }
    ASSERT_FALSE(reported.empty());
    size_t at = 0;
    for (const std::string& f : file) {
        // "YYYY-MM-DD HH:MM:SS.mmm " before what the run reported.
        const size_t bracket = f.find(" [");
        if (at < reported.size() && bracket != std::string::npos &&
            f.compare(bracket + 1, std::string::npos, reported[at]) == 0)
            ++at;
    }
    EXPECT_EQ(at, reported.size()) << "missing from the log file: " << reported[at];
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Ways, ARunsEnd, ::testing::ValuesIn(kEnds),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr::test
