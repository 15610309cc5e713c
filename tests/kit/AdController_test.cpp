// The adapter: which network serves when the one asked has nothing, and what each
// network's events do to the kit's flags and to the rewarded video's report.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/services/AdNetwork1.h"
#include "platform/services/AdNetwork2.h"
#include "platform/services/AdNetwork3.h"
#include "platform/services/ServiceOverlay.h"

namespace sr {
namespace {

using test::KitTest;

class AdControllerTest : public KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        // The kit starts offline. Start puts the network back on once StartKit has returned, so
        // ads can load afterwards.
        Reachability::SetMode(ReachabilityMode::Off);
        h->prefs().SetString("IsGotWelcomeGift", "true");
        // Ads close by themselves after a while, so a test reaches the closing events by stepping
        // alone.
        ServiceKnobs::Get().autoClose = true;
    }
    // Kept apart from SetUp so that a test can first set the knobs for fill and video outcome. The
    // kit then meets those settings from its first request on.
    void Start() {
        StartKit();
        Reachability::SetMode(ReachabilityMode::On);
        Kit().RewardSuccessEvent = [this](bool ok) { ends.push_back(ok); };
    }
    // Stores the callback again. A reported result uses it up, so a test that expects another
    // report must call this in between.
    void KeepCallback() {
        Kit().RewardSuccessEvent = [this](bool ok) { ends.push_back(ok); };
    }
    // One entry per report, in order: true for an earned reward, false for none. The length
    // therefore also shows a report that came twice or not at all.
    std::vector<bool> ends;
};

// One row of the fallback table: which networks have an interstitial loaded, whether network 3 may
// step in, who is asked and who must serve.
struct FallbackCase {
    const char* name;
    bool n1, n2, n3Enabled;
    int asked;    // network the scheduler asks
    int shownBy;  // network whose interstitial shows, 0 none
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

class InterstitialFallbackTest : public AdControllerTest,
                                 public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(InterstitialFallbackTest, ShowsTheFirstReadyNetworkInItsOrder) {
    const FallbackCase& c = GetParam();
    Start();
    AdController& a = Adapter();
    if (c.n1) a.LoadNetwork1Interstitial();
    if (c.n2) a.RequestNetwork2Interstitial();
    a.IsNetwork3InterstitialEnabled = c.n3Enabled;
    // Loading takes time, so the requested interstitials get 0.3 s to arrive before one is asked
    // for.
    h->StepSeconds(0.3f);
    if (c.asked == 1) a.ShowNetwork1Interstitial();
    if (c.asked == 2) a.ShowNetwork2Interstitial();
    if (c.asked == 3) a.ShowNetwork3Interstitial();
    int shown1 = AdNetwork1::interstitialsShown(), shown2 = AdNetwork2Interstitial::shownCount(),
        shown3 = AdNetwork3::shownCount();
    // All three counters are compared, so a request that shows two ads, or the wrong one, fails as
    // well.
    EXPECT_EQ(shown1, c.shownBy == 1 ? 1 : 0);
    EXPECT_EQ(shown2, c.shownBy == 2 ? 1 : 0);
    EXPECT_EQ(shown3, c.shownBy == 3 ? 1 : 0);
}

// Asked for network 1, the order is 1, 2, 3. Asked for network 2, it is 2, 1, 3. The last row
// shows that the enabling flag only governs network 3 as a fallback, since asking it directly
// works with the flag off.
INSTANTIATE_TEST_SUITE_P(
    Rows, InterstitialFallbackTest,
    ::testing::Values(FallbackCase{"OneReady", true, true, true, 1, 1},
                      FallbackCase{"OneFallsToTwo", false, true, true, 1, 2},
                      FallbackCase{"OneFallsToThree", false, false, true, 1, 3},
                      FallbackCase{"OneNothing", false, false, false, 1, 0},
                      FallbackCase{"TwoReady", true, true, true, 2, 2},
                      FallbackCase{"TwoFallsToOne", true, false, true, 2, 1},
                      FallbackCase{"TwoFallsToThree", false, false, true, 2, 3},
                      FallbackCase{"TwoNothing", false, false, false, 2, 0},
                      FallbackCase{"ThreeWithoutEnabling", false, false, false, 3, 3}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AdControllerTest, NothingReadyLogsAndShowsNothing) {
    Start();
    Adapter().ShowNetwork1Interstitial();
    EXPECT_TRUE(h->Logged("------- Interstital ads not ready to display"));
    EXPECT_TRUE(ServiceOverlay::Showing().empty());
}

TEST_F(AdControllerTest, ANetworkTwoInterstitialIsDroppedWhenClosedOrWhenItFailsToLoad) {
    ServiceKnobs::Get().network[1].interstitialFill = false;
    Start();
    AdController& a = Adapter();
    a.RequestNetwork2Interstitial();
    // Keeps the first object so that the next line can be compared with it. A second request while
    // one is pending must leave that same object in place.
    auto first = a.Network2Interstitial;
    a.RequestNetwork2Interstitial();  // one at a time
    EXPECT_EQ(a.Network2Interstitial, first);
    h->StepSeconds(0.3f);
    // The failed load has to clear the pointer. If it stayed set, the one-at-a-time rule would
    // block the request that follows.
    EXPECT_EQ(a.Network2Interstitial, nullptr);
    ServiceKnobs::Get().network[1].interstitialFill = true;
    a.RequestNetwork2Interstitial();
    h->StepSeconds(0.3f);
    a.ShowNetwork2Interstitial();
    EXPECT_NE(a.Network2Interstitial, nullptr);
    // The pointer is kept while the ad is on screen and dropped once the ad has closed itself,
    // which happens within these 1.2 s.
    h->StepSeconds(1.2f);
    EXPECT_EQ(a.Network2Interstitial, nullptr);
}

TEST_F(AdControllerTest, NetworkThreeVideoSkippedReportsFalseAndFailedFallsBack) {
    ServiceKnobs::Get().network[2].video = VideoOutcome::Skip;
    ServiceKnobs::Get().network[0].videoFill = false;
    ServiceKnobs::Get().network[1].videoFill = false;
    Start();
    AdController& a = Adapter();
    a.ShowNetwork3RewardVideo();
    h->Step(3);
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    EXPECT_FALSE(a.IsRewardVideoRequested);
    ServiceKnobs::Get().network[2].video = VideoOutcome::FailShow;
    KeepCallback();
    a.ShowNetwork3RewardVideo();
    h->Step(3);
    EXPECT_TRUE(h->Logged("Video not ready to display"));
    // Nothing could be shown: the requester hears "not rewarded" now.
    EXPECT_EQ(ends, (std::vector<bool>{false, false}));
    EXPECT_FALSE(a.IsRewardVideoRequested);
    ServiceKnobs::Get().network[0].videoFill = true;
    AdNetwork1::Init("k", AdNetwork1Unit::RewardedVideo);  // network 1 fetches a video
    h->StepSeconds(0.3f);
    KeepCallback();
    a.ShowNetwork3RewardVideo();
    h->Step(3);
    EXPECT_TRUE(a.IsRewardVideoRequested) << "the fallback video is marked as on screen";
    h->StepSeconds(2.5f);
    EXPECT_EQ(AdNetwork1::videosShown(), 1);
    EXPECT_EQ(ends, (std::vector<bool>{false, false, true}));
}

TEST_F(AdControllerTest, ASecondVideoWhileOneIsOnScreenIsIgnored) {
    Start();
    h->StepSeconds(0.3f);
    Adapter().ShowNetwork1RewardVideo();
    // Tries another network first and then the same one, so the block cannot depend on which
    // network is showing.
    Adapter().ShowNetwork2RewardVideo();
    Adapter().ShowNetwork1RewardVideo();
    EXPECT_EQ(ServiceOverlay::Showing().size(), 1u);
    EXPECT_EQ(AdNetwork1::videosShown(), 1);
}

TEST_F(AdControllerTest, NetworkTwoVideoClosedBeforeItsRewardReportsFalse) {
    ServiceKnobs::Get().network[0].videoFill = false;
    ServiceKnobs::Get().network[1].video = VideoOutcome::Skip;
    Start();
    AdController& a = Adapter();
    a.RequestNetwork2RewardVideo();
    h->StepSeconds(0.3f);
    a.ShowNetwork2RewardVideo();
    h->Step(3);
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    EXPECT_FALSE(a.IsRewardVideoRequested);
    // Closing a network 2 video asks for the next one right away, whether or not a reward was
    // earned.
    EXPECT_TRUE(a.IsNetwork2RewardVideoRequested);  // the next one is on its way
}

TEST_F(AdControllerTest, ANetworkTwoLoadFailureIsRetriedOnceAtOnce) {
    ServiceKnobs::Get().network[1].videoFill = false;
    Start();
    AdController& a = Adapter();
    // Starting the kit may already have made requests, so only the difference from this count is
    // checked.
    int before = a.Network2RewardVideo->loadRequests();
    a.RequestNetwork2RewardVideo();
    h->StepSeconds(0.3f);  // fails, retried at once
    h->StepSeconds(0.3f);  // fails again: waits for the scheduler
    h->StepSeconds(0.3f);
    // Two means the request and a single retry. Three waits of 0.3 s leave room for a third
    // attempt, which must not happen.
    EXPECT_EQ(a.Network2RewardVideo->loadRequests() - before, 2);
    EXPECT_EQ(a.RequestCount, 1);
    EXPECT_FALSE(a.IsNetwork2RewardVideoRequested);
}

// After a network 1 video fails to show, later videos must still be possible and the
// one who asked hears that nothing was earned.
TEST_F(AdControllerTest, ANetworkOneVideoThatFailsToShowEndsUnrewarded) {
    ServiceKnobs::Get().network[0].video = VideoOutcome::FailShow;
    Start();
    h->StepSeconds(0.3f);
    AdController& a = Adapter();
    a.ShowNetwork1RewardVideo();
    // The flag is set by the request, before the outcome is known. It must fall again on failure,
    // or every later video would be refused as already running.
    EXPECT_TRUE(a.IsRewardVideoRequested);
    h->Step(2);
    EXPECT_FALSE(a.IsRewardVideoRequested);
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    ServiceKnobs::Get().network[0].video = VideoOutcome::Complete;
    // The false report has used up the callback, so it is stored again for the video that
    // completes.
    KeepCallback();
    a.ShowNetwork1RewardVideo();
    h->StepSeconds(2.5f);
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace sr
