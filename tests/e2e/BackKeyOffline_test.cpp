// The back key in the real binary, offline, on the game's first scene: one press opens
// the native exit popup, a second closes it, and the game runs on to the end either way.
//
//   schoolrun --headless --scene KitStart --offline --script KEYS --seconds 3 --dump FILE
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace sr::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct Presses {
    const char* name;
    int count;
    bool popupUp;
};

void PrintTo(const Presses& p, std::ostream* os) { *os << p.name; }

class BackKeyOffline : public ::testing::TestWithParam<Presses> {};

TEST_P(BackKeyOffline, OpensAndClosesTheNativePopupAndTheGameGoesOn) {
    const Presses& p = GetParam();
    const std::string data = std::string(SR_TEST_DIR) + "/../data";
    if (!fs::exists(data + "/scenes/KitStart.json")) GTEST_SKIP() << "no first scene yet";
    const std::string stem = (fs::temp_directory_path() / ("schoolrun_back_" + std::string(p.name) +
                                                           "_" + std::to_string(getpid())))
                                 .string();
    const std::string prefs = stem + ".db", dump = stem + ".json", script = stem + ".script";
    {
        std::ofstream s(script);
        json keys = json::array();
        for (int i = 0; i < p.count; ++i) keys.push_back({{"time", 0.5 + i}, {"key", "Escape"}});
        s << keys.dump();
    }
    std::string cmd = "'" + std::string(SR_BINARY) +
                      "' --headless --scene KitStart --offline --set-pref IsGotWelcomeGift=s:true"
                      " --prefs '" +
                      prefs + "' --script '" + script + "' --seconds 3 --dump '" + dump +
                      "' > /dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    std::ifstream in(dump);
    json d = json::parse(in, nullptr, false);
    for (const std::string& f : {prefs, prefs + "-wal", prefs + "-shm", dump, script})
        fs::remove(f);
    ASSERT_EQ(rc, 0) << cmd;
    ASSERT_TRUE(d.is_object()) << "no dump from " << cmd;
    // Three seconds at 60 frames a second: nothing quit early.
    EXPECT_EQ(d.value("frames", 0), 180);
    const json& buttons = d["ui"]["buttons"];
    bool yes = false;
    for (const json& b : buttons) yes = yes || b == "KitPages/ExitPopUp/ExitInNoNet/PopUp/YesBtn";
    EXPECT_EQ(yes, p.popupUp) << d["ui"].dump();
}

const Presses kPresses[] = {{"Once", 1, true}, {"Twice", 2, false}};

INSTANTIATE_TEST_SUITE_P(Presses, BackKeyOffline, ::testing::ValuesIn(kPresses),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr::test
