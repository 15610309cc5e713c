// A headless run sees the configuration server as a window run does: the frame that waits
// on a download waits for it, so even a slow server's documents and menu-ad picture are
// in when the menu opens, and the run plays the same way every time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ConfigServer.h"
#include "GameRun.h"

namespace sr::test {
namespace {

using nlohmann::json;

// What the served documents set, against the built-in settings.
void ExpectServedConfiguration(const json& kit) {
    EXPECT_EQ(kit.value("AdDelay", 0), 60);
    EXPECT_EQ(kit["RatingPopInLevels"], json({3, 8, 15}));
    EXPECT_EQ(kit["AdInPages"], json({1, 2, 3, 4, 5, 6}));
    EXPECT_NE(kit.value("menuAdImg", ""), "");
    EXPECT_EQ(kit["MgImgList"].size(), 3u);
}

TEST(HeadlessNetwork, ASlowServersConfigurationIsInBeforeTheMenuAndRunsRepeat) {
    // Each answer takes 0.4 s: far longer than these 40 headless frames take to run.
    ConfigServer server("--delay 0.4");
    ASSERT_FALSE(server.url().empty());
    const std::string args =
        "--config-url " + server.url() + " --set-pref IsGotWelcomeGift=true --frames 40 --seed 3";
    GameRun a = RunGame("netA", args);
    ASSERT_EQ(a.rc, 0) << a.command << "\n" << a.LogTail();
    ASSERT_TRUE(a.dump.is_object());
    const json& kit = a.dump["kit"];
    ExpectServedConfiguration(kit);
    // The menu opened on the menu-ad picture's arrival, not after the 8 s wait, and the
    // menu ad came up on it.
    EXPECT_EQ(a.dump.value("scene", ""), "Menu");
    EXPECT_TRUE(kit.value("IsMenuAdOpened", false));

    GameRun b = RunGame("netB", args);
    ASSERT_EQ(b.rc, 0) << b.command;
    EXPECT_EQ(b.dump["kit"], kit);
    EXPECT_EQ(b.dump["StaticVAriables"], a.dump["StaticVAriables"]);
    EXPECT_EQ(b.dump["scene"], a.dump["scene"]);
    EXPECT_EQ(b.dump["time"], a.dump["time"]);
}

}  // namespace
}  // namespace sr::test
