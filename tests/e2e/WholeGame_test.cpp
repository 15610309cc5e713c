// The whole game as a new player meets it: the real binary from its first scene, headless,
// with the game's configuration server on a loopback port and the autopilot playing every
// level and answering the kit as a player would (the first rate prompt put off, the next
// one rated, every share prompt shared, the menu ad and the more-games strip closed, each
// follow taken). The run's dump tells what the kit did, and when.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "ConfigServer.h"
#include "GameRun.h"

namespace sr::test {
namespace {

using nlohmann::json;

std::vector<json> Entries(const json& history, const std::string& what) {
    std::vector<json> out;
    for (const json& e : history)
        if (e.value("what", "") == what) out.push_back(e);
    return out;
}

std::vector<int> Levels(const std::vector<json>& entries) {
    std::vector<int> out;
    for (const json& e : entries) out.push_back(e.value("level", 0));
    return out;
}

TEST(WholeGameWithKit, EveryLevelWithTheConfigurationServerAndTheKitAnsweredAsAPlayerWould) {
    ConfigServer server;
    ASSERT_FALSE(server.url().empty());
    GameRun run =
        RunGame("whole", "--autopilot --seconds 5000 --seed 7 --config-url " + server.url());
    ASSERT_EQ(run.rc, 0) << run.command << "\n" << run.LogTail();
    ASSERT_TRUE(run.dump.is_object());
    const json& prefs = run.dump["prefs"];
    EXPECT_EQ(prefs.value("LevelsUnlocked", 0), 26) << run.LogTail();
    const json& kit = run.dump["kit"];
    const json& history = kit["history"];
    ASSERT_TRUE(history.is_array());

    // The served configuration: rate after 3, 8 and 15, share after 5, 12 and 20, 60 s
    // between interstitials, every page showing ads.
    // The rate prompt comes at 3 (put off) and at 8 (rated), and never after rating.
    EXPECT_EQ(Levels(Entries(history, "ratePrompt")), (std::vector<int>{3, 8}));
    EXPECT_EQ(Levels(Entries(history, "rateLater")), (std::vector<int>{3}));
    EXPECT_EQ(Levels(Entries(history, "rated")), (std::vector<int>{8}));
    EXPECT_EQ(prefs.value("IsRated", ""), "true");
    // The share prompt at 5, shared, and never again.
    EXPECT_EQ(Levels(Entries(history, "sharePrompt")), (std::vector<int>{5}));
    EXPECT_EQ(Levels(Entries(history, "shared")), (std::vector<int>{5}));
    EXPECT_EQ(prefs.value("IsFBShared", ""), "true");

    // Achievements for the levels the kit lists, each reported to the games service.
    std::vector<json> achievements = Entries(history, "achievement");
    EXPECT_EQ(Levels(achievements), (std::vector<int>{1, 5, 10, 15, 20, 25}));

    // Interstitials never closer than the configured 60 s, rotating over the networks.
    std::vector<json> ads = Entries(history, "interstitial");
    ASSERT_GE(ads.size(), 6u);
    for (size_t i = 1; i < ads.size(); ++i)
        EXPECT_GE(ads[i].value("t", 0.0) - ads[i - 1].value("t", 0.0), 60.0 - 0.05)
            << ads[i].dump();
    for (size_t i = 0; i < ads.size(); ++i) {
        const std::string want = "asked network " + std::to_string(i % 3 + 1) + ", shown by " +
                                 std::to_string(i % 3 + 1);
        EXPECT_EQ(ads[i].value("detail", ""), want) << i;
    }
    for (int n = 0; n < 3; ++n) EXPECT_GE(kit["interstitialsShown"][n].get<int>(), 2) << n + 1;

    // The menu ad once in the run.
    EXPECT_EQ(Entries(history, "menuAd").size(), 1u);
    EXPECT_TRUE(kit.value("IsMenuAdOpened", false));

    // The social strip offers each network once and each follow pays once.
    std::vector<std::string> offered, followed;
    for (const json& e : Entries(history, "socialStrip")) offered.push_back(e.value("detail", ""));
    for (const json& e : Entries(history, "follow")) followed.push_back(e.value("detail", ""));
    EXPECT_EQ(offered, (std::vector<std::string>{"Facebook", "YouTube", "Twitter", "Instagram"}));
    EXPECT_EQ(followed.size(), 4u);
    EXPECT_EQ(std::set<std::string>(followed.begin(), followed.end()).size(), 4u);
    for (const char* key : {"FacebookUsed", "YoutubeUsed", "TwitterUsed", "InstagramUsed"})
        EXPECT_EQ(prefs.value(key, ""), "true") << key;

    // The more-games strip with every won level, one game after another.
    std::vector<json> tiles = Entries(history, "moreGames");
    ASSERT_EQ(tiles.size(), 25u);
    for (size_t i = 0; i < tiles.size(); ++i)
        EXPECT_EQ(tiles[i].value("detail", ""), "tile " + std::to_string(i % 3)) << i;
}

}  // namespace
}  // namespace sr::test
