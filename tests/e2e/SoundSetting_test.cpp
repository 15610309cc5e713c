// The sound setting a player left is the sound of the next start: the real binary, on a
// store that says the sound is off, opens its menu silent.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"

namespace sr::test {
namespace {

struct SoundCase {
    const char* name;
    const char* stored;  // "" for a first start
    bool on;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class SoundSetting : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundSetting, TheNextStartPlaysAsThePlayerLeftIt) {
    const SoundCase& c = GetParam();
    std::string args = "--scene Menu --frames 10";
    if (*c.stored) args += std::string(" --set-pref GameSound=") + c.stored;
    GameRun r = RunGame(std::string("sound") + c.name, args);
    ASSERT_EQ(r.rc, 0) << r.command;
    EXPECT_EQ(r.dump["StaticVAriables"].value("sv_bsound", !c.on), c.on);
    bool music = false;
    for (const nlohmann::json& p : r.dump["audio"]["playing"])
        if (p.value("clip", "") == "menu_music.wav") {
            music = true;
            EXPECT_EQ(p.value("volume", -1.0) > 0.0, c.on);
        }
    EXPECT_TRUE(music);
}

const SoundCase kSoundCases[] = {
    {"FirstStart", "", true}, {"LeftOff", "0", false}, {"LeftOn", "1", true}};

INSTANTIATE_TEST_SUITE_P(Stored, SoundSetting, ::testing::ValuesIn(kSoundCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sr::test
