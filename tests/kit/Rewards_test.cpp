// Coins the kit pays, the follow and share actions, and the games service.
#include <gtest/gtest.h>

#include <limits>

#include "KitFixture.h"
#include "gameplay/RewardedVideo.h"
#include "gameplay/Sharing.h"
#include "kit/CallbacksController.h"
#include "kit/PlayServicesController.h"
#include "platform/core/Time.h"
#include "platform/net/UrlOpener.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/GamesServiceClient.h"
#include "platform/services/ServiceOverlay.h"

namespace sr {
namespace {

using test::KitTest;

class RewardsTest : public KitTest {
  protected:
    // The base SetUp turns reachability on, so Off has to come after it. The stored gift flag must
    // be in place before StartKit, whose step runs the scene's Start and would otherwise find a
    // first run.
    void SetUp() override {
        KitTest::SetUp();
        Reachability::SetMode(ReachabilityMode::Off);
        h->prefs().SetString("IsGotWelcomeGift", "true");
        StartKit();
    }
    // A missing balance reads as 0, so this can't tell an unset key from a stored zero.
    int Coins() { return h->prefs().GetInt("TotalMoney", 0); }
};

struct CoinCase {
    const char* name;
    int before;  // kNone: no stored balance
    int add;
    int after;
};

void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.name; }

class AddCoinsTest : public RewardsTest, public ::testing::WithParamInterface<CoinCase> {};

constexpr int kMax = std::numeric_limits<int>::max();
// The smallest int marks a row without a stored balance, so no row can use it as a real one.
constexpr int kNone = std::numeric_limits<int>::min();

TEST_P(AddCoinsTest, KeepsTheBalanceInRange) {
    const CoinCase& c = GetParam();
    if (c.before != kNone) h->prefs().SetInt("TotalMoney", c.before);
    CallbacksController::instance->AddCoins(c.add, RewardDescType::Rating, RewardType::Coins);
    EXPECT_EQ(Coins(), c.after);
}

// kMax - 5 plus 100 would overflow an int, so the sum has to stop at kMax. A stored -40 counts as
// 0, so adding 30 gives 30 and not -10. An amount of -30 leaves the 70 untouched.
INSTANTIATE_TEST_SUITE_P(
    Rows, AddCoinsTest,
    ::testing::Values(CoinCase{"NoBalance", kNone, 50, 50}, CoinCase{"Adds", 70, 30, 100},
                      CoinCase{"StopsAtTheLimit", kMax - 5, 100, kMax},
                      CoinCase{"ReachesTheLimitExactly", kMax - 100, 100, kMax},
                      CoinCase{"AtTheLimitStaysThere", kMax, 1, kMax},
                      CoinCase{"NegativeStoredCountsAsNone", -40, 30, 30},
                      CoinCase{"NegativeRefused", 70, -30, 70}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RewardsTest, FollowActionsPayEveryTimeTwoSecondsLater) {
    AdManager& m = Kit();
    // Both likes come before any frame, and each keeps its own two-second wait: nothing is paid at
    // 1.9 s, and 100 + 100 at 2.1 s. Each also opens its page.
    m.FBLike(100);
    m.FBLike(100);
    h->StepSeconds(1.9f);
    EXPECT_EQ(Coins(), 0);
    h->StepSeconds(0.2f);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(h->prefs().GetString("FacebookUsed", ""), "true");
    EXPECT_EQ(UrlOpener::opened().size(), 2u);
}

TEST_F(RewardsTest, ShareStartsTheAndroidShareAndPaysOnlyWhenAsked) {
    AdManager& m = Kit();
    // An amount of 0 still starts the share and returns true. The 2.5 s step goes past the
    // two-second payment delay, so a balance of 0 shows that nothing was paid.
    EXPECT_TRUE(m.FacebookShare(0));
    h->StepSeconds(2.5f);
    EXPECT_EQ(Coins(), 0);
    ASSERT_FALSE(AndroidBridge::calls().empty());
    EXPECT_EQ(AndroidBridge::calls().back(),
              "com.quillo.webviewhandler.WebViewActivity.FBShare(https://lanternfield.example.org/"
              "schoolrun)");
    EXPECT_TRUE(m.FacebookShare(60));
    h->StepSeconds(2.1f);
    EXPECT_EQ(Coins(), 60);
}

// The coins of a delayed payment wait on the game clock, which stops with the level.
TEST_F(RewardsTest, DelayedCoinsWaitWhileTheGameClockStands) {
    Kit().StartCoroutine(Kit().AddCoinsWithDelay(2.0f, 30, RewardDescType::Rating));
    Time::setTimeScale(0.0f);
    // Five seconds would cover the two-second delay more than twice if it ran on real time. At
    // scale 0 none of it counts, so a further 2.1 s is needed once the scale is 1 again.
    h->StepSeconds(5.0f);
    EXPECT_EQ(Coins(), 0);
    Time::setTimeScale(1.0f);
    h->StepSeconds(2.1f);
    EXPECT_EQ(Coins(), 30);
}

class GamesTest : public RewardsTest {
  protected:
    PlayServicesController& Games() { return *PlayServicesController::instance.get(); }
};

TEST_F(GamesTest, SignsInOncePerRunOnTheFirstMenu) {
    ServiceKnobs::Get().signIn = SignInAnswer::Accept;
    Kit().RunActions(PageType::Menu, 1, 0);
    // The second menu comes before a frame has passed, so the first request alone must be enough
    // to stop another prompt.
    Kit().RunActions(PageType::Menu, 1, 0);
    h->Step(2);
    EXPECT_EQ(GamesServiceClient::prompts(), 1);
    EXPECT_EQ(h->prefs().GetString("IsGoogleAuthenticate", ""), "true");
}

TEST_F(GamesTest, APlayerWhoSignedInBeforeIsSignedInSilently) {
    // This is the flag that an accepted sign-in writes. With it stored, the player ends up
    // authenticated without a prompt.
    h->prefs().SetString("IsGoogleAuthenticate", "true");
    Games().CheckAutoSignIn();
    h->Step(2);
    EXPECT_EQ(GamesServiceClient::prompts(), 0);
    EXPECT_TRUE(GamesServiceClient::IsAuthenticated());
}

TEST_F(GamesTest, AchievementsGoByTheFirstPositionOfTheLevel) {
    // The scene lists levels 3, 5, 8, 12, 16, 20, 3, 25: level 25 is at position 7,
    // which holds achievement A like position 0; level 3 stands twice.
    ServiceKnobs::Get().signIn = SignInAnswer::Accept;
    Games().Check_UnlockAchievement(25);  // not signed in: skipped
    EXPECT_TRUE(GamesServiceClient::achievements().empty());
    Games().SignIn();
    h->Step(2);
    Games().Check_UnlockAchievement(25);
    Games().Check_UnlockAchievement(3);
    Games().Check_UnlockAchievement(12);
    // Level 4 isn't in the scene's list and must add nothing. Level 12 is at position 3 and gives
    // D, while 25 and 3 both give A, which the map holds once.
    Games().Check_UnlockAchievement(4);
    std::map<std::string, double> want{{"A", 100.0}, {"D", 100.0}};
    EXPECT_EQ(GamesServiceClient::achievements(), want);
}

TEST_F(GamesTest, ScoresGoToTheLeaderboardOnlyWhenPositive) {
    ServiceKnobs::Get().signIn = SignInAnswer::Accept;
    Games().SignIn();
    h->Step(2);
    Kit().RunActions(PageType::LC, 1, 0);
    // Of the scores 0 and 420 only the second may arrive. The size is asserted first because the
    // next check reads element 0.
    Kit().RunActions(PageType::LC, 1, 420);
    ASSERT_EQ(GamesServiceClient::scores().size(), 1u);
    EXPECT_EQ(GamesServiceClient::scores()[0], (std::pair<std::string, int64_t>{"LB", 420}));
}

TEST_F(GamesTest, TheScreensAskForASignInFirst) {
    Games().ShowLeaderBoards();
    EXPECT_TRUE(h->Logged("Cannot show leaderboard: not authenticated"));
    auto up = ServiceOverlay::Showing();
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0]->gameObject()->name(), "SignIn");
    // Accepting signs the player in at once, without a frame in between, so the next request can
    // open its own screen. The list is fetched again because it held the sign-in prompt.
    up[0]->OkClick();
    Games().ShowAchievements();
    up = ServiceOverlay::Showing();
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0]->gameObject()->name(), "Achievements");
}

}  // namespace
}  // namespace sr

namespace sr {
namespace {

// The menus' doors for videos and shares lead to the kit once it has started.
TEST_F(RewardsTest, TheMenusVideoAndShareRequestsGoThroughTheKit) {
    ServiceKnobs::Get().autoClose = true;
    h->StepSeconds(0.5f);  // network 1 has its video
    std::vector<bool> videos, shares;
    RewardedVideo::Request("bus 3", [&](bool ok) { videos.push_back(ok); });
    EXPECT_TRUE(videos.empty()) << "the answer waits for the video's end";
    // The video lasts 2 s in this fixture, so 2.5 s carries it past its end. The share below is
    // answered before any further frame.
    h->StepSeconds(2.5f);
    Sharing::Request("bus 2", [&](bool ok) { shares.push_back(ok); });
    EXPECT_EQ(videos, (std::vector<bool>{true}));
    EXPECT_EQ(shares, (std::vector<bool>{true}));
    EXPECT_NE(AndroidBridge::calls().back().find(".FBShare("), std::string::npos);
    EXPECT_EQ(Coins(), 0) << "the menus pay for what they asked, not the kit";
}

}  // namespace
}  // namespace sr
