// The back key in the real binary, offline, on the game's first scene: one press opens
// the native exit popup, a second closes it, and the game runs on to the end either way.
//
//   schoolrun --headless --scene KitStart --offline --script KEYS --seconds 3 --dump FILE
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"

namespace sr::test {
namespace {

using nlohmann::json;

struct Presses {
    const char* name;
    int count;
    bool popupUp;
};

void PrintTo(const Presses& p, std::ostream* os) { *os << p.name; }

class BackKeyOffline : public ::testing::TestWithParam<Presses> {};

TEST_P(BackKeyOffline, OpensAndClosesTheNativePopupAndTheGameGoesOn) {
    const Presses& p = GetParam();
    if (!HasScene("KitStart")) GTEST_SKIP() << "no first scene yet";
    json keys = json::array();
    for (int i = 0; i < p.count; ++i) keys.push_back({{"time", 0.5 + i}, {"key", "Escape"}});
    const GameRun r = RunGame(std::string("back_") + p.name,
                              "--scene KitStart --offline --set-pref IsGotWelcomeGift=s:true "
                              "--seconds 3",
                              keys.dump());
    ASSERT_EQ(r.rc, 0) << r.command;
    ASSERT_TRUE(r.dump.is_object()) << "no dump from " << r.command;
    const json& d = r.dump;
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
