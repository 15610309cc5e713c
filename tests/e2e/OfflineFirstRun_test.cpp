// A new player's very first run without the configuration server, through the real
// binary: offline, with the server's port closed, and with a server that takes the
// request and never answers. Each time the game starts on a fresh store, the menus
// work, the autopilot wins level 1, the terminal says in one line that the game plays
// on its built-in settings, and nothing waits for the server: the menu is up and in use
// within the kit's 8 s of the welcome gift, and at once when no configuration can come.
//
//   schoolrun --headless --autopilot --autopilot-levels 1 --prefs FRESH [--offline |
//             --config-url URL] --dump FILE 2> TERMINAL
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace sr::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

enum class Server { None, Closed, Silent };

struct OfflineCase {
    const char* name;
    Server server;
    bool offlineFlag;
};

void PrintTo(const OfflineCase& c, std::ostream* os) { *os << c.name; }

class OfflineFirstRun : public ::testing::TestWithParam<OfflineCase> {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("schoolrun_offline_" + std::string(GetParam().name) +
                                            "_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    struct Run {
        int rc = -1;
        json dump;
        std::vector<std::string> terminal;
    };
    // One run on a store nobody has played on, its terminal and its dump.
    Run Play(const std::string& args, const std::string& tag) {
        const std::string prefs = (dir_ / (tag + ".db")).string();
        const std::string dump = (dir_ / (tag + ".json")).string();
        const std::string err = (dir_ / (tag + ".txt")).string();
        std::string cmd = "XDG_STATE_HOME='" + (dir_ / "state").string() + "' XDG_DATA_HOME='" +
                          (dir_ / "data").string() + "' '" + SR_BINARY +
                          "' --headless --autopilot --prefs '" + prefs + "' " + args + " --dump '" +
                          dump + "' > /dev/null 2> '" + err + "'";
        Run r;
        int status = std::system(cmd.c_str());
        r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(dump);
        r.dump = json::parse(in, nullptr, false);
        std::ifstream t(err);
        for (std::string line; std::getline(t, line);)
            if (!line.empty()) r.terminal.push_back(line);
        return r;
    }
    std::string Where() {
        switch (GetParam().server) {
            case Server::None:
                return "";
            case Server::Closed: {
                // A port that was just free: nobody listens there.
                LoopbackServer gone;
                std::string url = gone.Url();
                gone.Stop();
                return " --config-url " + url;
            }
            case Server::Silent:
                silent_ = std::make_unique<LoopbackServer>();
                silent_->Stall("/ads2018/allcomman.xml");
                silent_->Stall("/catergoryxmls/Driving.xml");
                return " --config-url " + silent_->Url();
        }
        return "";
    }
    fs::path dir_;
    std::unique_ptr<LoopbackServer> silent_;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::ostringstream o;
    for (const std::string& l : lines) o << l << "\n";
    return o.str();
}

TEST_P(OfflineFirstRun, StartsPlaysLevelOneAndSaysSoOnce) {
    const OfflineCase& c = GetParam();
    std::string args = Where() + (c.offlineFlag ? " --offline" : "");

    // Ten seconds in (the kit waits at most 8 s after the welcome gift is taken), the
    // menu is up and being pressed.
    Run early = Play(args + " --seconds 10", "early");
    ASSERT_EQ(early.rc, 0) << Joined(early.terminal);
    ASSERT_TRUE(early.dump.is_object());
    const std::string scene = early.dump.value("scene", "");
    EXPECT_TRUE(scene == "Menu" || scene == "LoadingScene" || scene == "City1" ||
                scene == "Village1")
        << scene;

    // A later start knows at once that no configuration can come (no network, a closed
    // port) and does not stand on its loading page: half a second in, the menu is open.
    // A server that takes the request and never answers is waited for within its limits.
    if (c.server != Server::Silent) {
        Run later = Play(args + " --set-pref IsGotWelcomeGift=s:true --seconds 0.5", "later");
        ASSERT_EQ(later.rc, 0) << Joined(later.terminal);
        ASSERT_TRUE(later.dump.is_object());
        EXPECT_TRUE(later.dump["kit"].value("IsMenuLoaded", false));
        EXPECT_EQ(later.dump.value("scene", ""), "Menu");
    }

    Run whole = Play(args + " --autopilot-levels 1 --seconds 300", "whole");
    ASSERT_EQ(whole.rc, 0) << Joined(whole.terminal);
    ASSERT_TRUE(whole.dump.is_object());
    EXPECT_EQ(whole.dump["prefs"].value("LevelsUnlocked", 0), 2);
    // The autopilot ended the run: it did not run into the time limit.
    EXPECT_LT(whole.dump.value("time", 1e9), 290.0);
    // The one line, and nothing else on the terminal. A server that never answers is
    // given up on after the download's stall limit (real time), which a fast headless
    // run may end before: then the run has nothing to say.
    const size_t lines = whole.terminal.size();
    if (c.server == Server::Silent)
        ASSERT_LE(lines, 1u) << Joined(whole.terminal);
    else
        ASSERT_EQ(lines, 1u) << Joined(whole.terminal);
    for (const std::string& l : whole.terminal)
        EXPECT_NE(l.find("playing with the built-in settings"), std::string::npos) << l;
    if (silent_) silent_->Stop();
}

const OfflineCase kCases[] = {{"OfflineFlag", Server::None, true},
                              {"ServerPortClosed", Server::Closed, false},
                              {"ServerNeverAnswers", Server::Silent, false}};

INSTANTIATE_TEST_SUITE_P(Networks, OfflineFirstRun, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr::test
