// The scheduler: page actions, the interstitial wait, the rotations and the rewarded-video
// entry points, on the kit's first scene with the networks' stand-ins behind it.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "kit/KitPages.h"
#include "platform/core/Time.h"
#include "platform/services/AdNetwork1.h"
#include "platform/services/AdNetwork2.h"
#include "platform/services/AdNetwork3.h"
#include "platform/services/ServiceOverlay.h"

namespace sr {
namespace {

using test::KitTest;

// Unlike the adapter's fixture, this one starts the kit in SetUp, so its tests begin with a
// running scheduler and change the knobs afterwards.
class AdManagerTest : public KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        Reachability::SetMode(ReachabilityMode::Off);  // no documents: the defaults
        h->prefs().SetString("IsGotWelcomeGift", "true");
        StartKit();
        Reachability::SetMode(ReachabilityMode::On);
        ServiceKnobs::Get().autoClose = true;
    }
    // Records the position before each show, so the first entry is the one SetInitialAdIndex chose
    // and the last show's move is not recorded. The delay of 0 keeps the wait between ads from
    // holding back a show, and the index is set again because it belonged to the previous list.
    void Visit(const std::vector<int>& list, std::vector<int>& positions, int shows) {
        AdManager& m = Kit();
        m.RotationAdsList = list;
        m.AdDelay = 0;
        m.SetInitialAdIndex();
        for (int i = 0; i < shows; ++i) {
            positions.push_back(m.AdIndexAtRAdsList);
            m.ShowAd();
        }
    }
};

// A rotation list and the positions it must visit, starting with the initial one.
struct RotationCase {
    std::vector<int> list;
    std::vector<int> positions;
};

void PrintTo(const RotationCase& c, std::ostream* os) {
    for (int v : c.list) *os << v << ' ';
}

class RotationTest : public AdManagerTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotationTest, VisitsTheNonZeroEntriesWithinThreeTries) {
    std::vector<int> seen;
    Visit(GetParam().list, seen, static_cast<int>(GetParam().positions.size()));
    EXPECT_EQ(seen, GetParam().positions);
}

// The search looks at no more than three entries and stays on the third even if that is 0. For
// {0,0,0,1} it tries 0, 1, 2 and rests on 2, then finds 3, then wraps through 0, 1 and 2 again.
// For {1,0,3} it steps over position 1 each time.
INSTANTIATE_TEST_SUITE_P(Lists, RotationTest,
                         ::testing::Values(RotationCase{{1, 2, 3}, {0, 1, 2, 0}},
                                           RotationCase{{1, 0, 3}, {0, 2, 0, 2}},
                                           RotationCase{{0, 0, 0, 1}, {2, 3, 2, 3}},
                                           RotationCase{{0, 0, 0, 0, 2}, {2, 4, 2, 4}},
                                           RotationCase{{2}, {0, 0}}));

TEST_F(AdManagerTest, RotationZeroZeroZeroOneShowsNothingFirstThenNetworkOne) {
    AdNetwork1::LoadInterstitial();
    h->StepSeconds(0.3f);
    AdManager& m = Kit();
    // The search for a first position ends on index 2, which holds 0. The first show therefore has
    // no network to ask and only moves on to index 3.
    m.RotationAdsList = {0, 0, 0, 1};
    m.AdDelay = 0;
    m.SetInitialAdIndex();
    m.ShowAd();
    EXPECT_TRUE(h->Logged("----------- Ads Not Activated"));
    EXPECT_EQ(AdNetwork1::interstitialsShown(), 0);
    m.ShowAd();
    EXPECT_EQ(AdNetwork1::interstitialsShown(), 1);
}

// Defaults: the first level-complete page shows network 1's ad on the next frame, a
// failed level within 90 s shows nothing, and the next one after 90 s asks network 2.
TEST_F(AdManagerTest, DefaultsWaitNinetySecondsBetweenInterstitials) {
    AdManager& m = Kit();
    m.RunActions(PageType::InGame, 1, 0);  // loads network 1 at the first position
    h->StepSeconds(0.5f);
    ASSERT_TRUE(AdNetwork1::IsInterstitialReady());
    m.RunActions(PageType::LC, 1, 0);
    h->Step(2);
    EXPECT_EQ(AdNetwork1::interstitialsShown(), 1);
    h->StepSeconds(5.0f);
    m.RunActions(PageType::LF, 1, 0);
    h->Step(2);
    EXPECT_TRUE(h->Logged("------- Wait for addelay or Ads Not Activated"));
    // The index is 1 because of the ad shown on the first page. The refused request must not move
    // it, or network 2 would lose its turn.
    EXPECT_EQ(m.AdIndexAtRAdsList, 1);
    m.RunActions(PageType::InGame, 2, 0);  // half-way through the wait: a load later
    // With the 5 s above, 95 s have passed since the ad, which is over the 90 s limit. The load
    // asked for at 5 s came after about half of the remaining 85 s, so network 2 has been ready
    // for some time.
    h->StepSeconds(90.0f);
    ASSERT_NE(Adapter().Network2Interstitial, nullptr);
    EXPECT_TRUE(Adapter().Network2Interstitial->IsLoaded());
    m.RunActions(PageType::LF, 2, 0);
    h->Step(2);
    EXPECT_EQ(AdNetwork2Interstitial::shownCount(), 1);
}

TEST_F(AdManagerTest, ALoadRequestWithinTheWaitComesHalfWayThroughWhatIsLeft) {
    AdManager& m = Kit();
    // Every position names network 2, so its pointer shows the load wherever the rotation stands.
    m.RotationAdsList = {2, 2, 2};
    m.SetInitialAdIndex();
    h->StepSeconds(10.0f);
    m.LastAdShownTime = Time::time() - 30.0f;  // an interstitial 30 s ago, AdDelay 90
    m.RequestAd();
    // 30 s of the 90 have gone and 60 are left, so the load is due after 30 s. The checks at 29.5
    // s and 30.5 s bracket it.
    h->StepSeconds(29.5f);
    EXPECT_EQ(Adapter().Network2Interstitial, nullptr);
    h->StepSeconds(1.0f);
    EXPECT_NE(Adapter().Network2Interstitial, nullptr);
}

TEST_F(AdManagerTest, RequestAdCancelsAnEarlierPendingLoad) {
    AdManager& m = Kit();
    h->StepSeconds(1.0f);
    // Marks an ad as shown right now, so the request has to wait and shows up as a pending invoke
    // instead of loading at once.
    m.LastAdShownTime = Time::time();
    m.RequestAd();
    m.RequestAd();
    EXPECT_TRUE(m.IsInvoking("RequestAdWithDelay"));
    Reachability::SetMode(ReachabilityMode::Off);
    // Clears the pending load by hand, so the last check sees only what the offline request adds.
    m.CancelInvoke("RequestAdWithDelay");
    m.RequestAd();  // offline: nothing is asked for
    EXPECT_FALSE(m.IsInvoking("RequestAdWithDelay"));
}

TEST_F(AdManagerTest, TheRatePromptWinsOverTheShareOneAndOnlyOnline) {
    AdManager& m = Kit();
    int rates = 0, shares = 0;
    KitPages::Get().openRate = [&] { ++rates; };
    KitPages::Get().openShare = [&] { ++shares; };
    // Level 4 is in both lists, so only the priority decides there. Level 6 is in the share list
    // alone.
    m.RatingPopInLevels = {4};
    m.SharingPopInLevels = {4, 6};
    m.RunActions(PageType::LC, 4, 0);
    EXPECT_TRUE(m.isPopUpOpened);
    // Brackets the one-second delay of the prompt: nothing at 0.9 s, open at 1.1 s. The flag is
    // already set before that.
    h->StepSeconds(0.9f);
    EXPECT_EQ(rates, 0);
    h->StepSeconds(0.2f);
    EXPECT_EQ(rates, 1);
    EXPECT_EQ(shares, 0);
    // Once the game is marked as rated, the rate prompt drops out and the same level offers
    // sharing.
    h->prefs().SetString("IsRated", "true");
    m.RunActions(PageType::LC, 4, 0);
    h->StepSeconds(1.1f);
    EXPECT_EQ(shares, 1);
    Reachability::SetMode(ReachabilityMode::Off);
    m.RunActions(PageType::LC, 6, 0);
    EXPECT_FALSE(m.isPopUpOpened);
}

TEST_F(AdManagerTest, OutOfRangePageTypeDoesNothing) {
    Kit().RunActions(static_cast<PageType>(9), 1, 0);
    h->Step(2);
    // Loads, shows and prompts are scheduled as invokes, so a count of zero shows that none of
    // them was started.
    EXPECT_EQ(h->world().pendingInvokeCount(), 0u);
}

// Every request hears once: one that finds no video hears "not rewarded" at once, and a
// later video never answers it; a video that ends with no requester pays by kind.
TEST_F(AdManagerTest, RewardedVideoRequestsAreAnsweredOnceAndPaidByKind) {
    AdManager& m = Kit();
    std::vector<std::string> calls;
    m.RotationVideoAdsList = {1};
    m.SetInitialAdIndex();
    ServiceKnobs::Get().network[0].videoFill = false;  // nothing to show: the toast
    m.ShowRewardVideoWithCallback([&](bool ok) { calls.push_back(ok ? "first+" : "first-"); });
    EXPECT_TRUE(h->Logged("Video not ready to display"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first-"}));
    m.ShowRewardVideoWithCallback([&](bool ok) { calls.push_back(ok ? "second+" : "second-"); });
    m.VideoWatchedSuccessfully(true);  // no requester waits: pays by kind (WelcomeGift: none)
    EXPECT_EQ(calls, (std::vector<std::string>{"first-", "second-"}));
    EXPECT_FALSE(m.RewardSuccessEvent);
    EXPECT_EQ(h->prefs().GetInt("TotalMoney", 0), 0);

    struct Kind {
        RewardType type;
        int paid;
    };
    for (Kind k : {Kind{RewardType::Coins, 25}, Kind{RewardType::DoubleCoins, 0},
                   Kind{RewardType::Resume, 0}, Kind{RewardType::WatchVideoAgain, 0}}) {
        h->prefs().SetInt("TotalMoney", 0);
        m.ShowRewardVideo(25, k.type);
        m.VideoWatchedSuccessfully(true);
        m.VideoWatchedSuccessfully(false);
        EXPECT_EQ(h->prefs().GetInt("TotalMoney", 0), k.paid) << EnumName(k.type);
    }
}

TEST_F(AdManagerTest, AWatchedVideoReachesTheCallbackThroughTheAdapter) {
    AdManager& m = Kit();
    h->StepSeconds(0.5f);  // network 1 has its video
    std::vector<bool> got;
    m.ShowRewardVideoWithCallback([&](bool ok) { got.push_back(ok); });
    // Long enough for the video to play to its end and report its reward through the adapter.
    h->StepSeconds(2.5f);
    EXPECT_EQ(got, (std::vector<bool>{true}));
    EXPECT_EQ(m.AdIndexAtVideoRAdsList, 1);  // the rotation moved on
}

// A request made while a video plays is turned away at once; the video on screen answers
// only the page that asked for it.
TEST_F(AdManagerTest, ARequestDuringAVideoIsTurnedAwayAndNeverAnsweredByIt) {
    AdManager& m = Kit();
    h->StepSeconds(0.5f);  // network 1 has its video
    std::vector<std::string> got;
    m.ShowRewardVideoWithCallback([&](bool ok) { got.push_back(ok ? "first+" : "first-"); });
    ASSERT_EQ(ServiceOverlay::Showing().size(), 1u);
    m.ShowRewardVideoWithCallback([&](bool ok) { got.push_back(ok ? "second+" : "second-"); });
    EXPECT_EQ(got, (std::vector<std::string>{"second-"}));
    h->StepSeconds(2.5f);
    EXPECT_EQ(got, (std::vector<std::string>{"second-", "first+"}));
    // The next request after the end is served again.
    h->StepSeconds(0.5f);
    m.ShowRewardVideoWithCallback([&](bool ok) { got.push_back(ok ? "third+" : "third-"); });
    h->StepSeconds(2.5f);
    EXPECT_EQ(got.back(), "third+");
    EXPECT_EQ(got.size(), 3u);
}

}  // namespace
}  // namespace sr
