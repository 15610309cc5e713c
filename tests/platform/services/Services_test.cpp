// The local stand-ins of the outside services: what each tells the game, and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/services/AdNetwork1.h"
#include "platform/services/AdNetwork2.h"
#include "platform/services/AdNetwork3.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/GamesServiceClient.h"
#include "platform/services/ServiceKnobs.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/ui/Button.h"
#include "support/Harness.h"

namespace sr {
namespace {

using test::EngineTest;

// Presses a button of the one service screen up, as a player would.
bool Press(const std::string& button) {
    // A press counts only when exactly one screen is up, so a missing screen or a second one on
    // top makes the caller's check fail. Any name but "Ok" means the Cancel button.
    auto up = ServiceOverlay::Showing();
    if (up.size() != 1) return false;
    GameObject* b = button == "Ok" ? up[0]->Ok.get() : up[0]->Cancel.get();
    // A hidden button cannot be pressed. This is how a test sees that a screen is up but may not
    // be closed yet.
    if (!b || !b->activeInHierarchy()) return false;
    return b->GetComponent<Button>()->Click();
}

class ServicesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ServiceKnobs::Get().adSeconds = 1.0f;
        ServiceKnobs::Get().videoSeconds = 2.0f;
        for (auto& n : ServiceKnobs::Get().network) n.loadSeconds = 0.5f;
        ASSERT_EQ(h->LoadScene(R"({"objects": []})"), "");
    }
    std::vector<std::string> seen;
    // Holds what Subscribe returns for as long as the fixture lives, since the handlers write to
    // its list.
    std::vector<Connection> keep;
    void Watch(Event<>& e, const char* name) {
        // Every watched event adds to the same list, so a test can check the order between events
        // and not just that each came.
        keep.push_back(e.Subscribe([this, name] { seen.push_back(name); }));
    }
};

TEST_F(ServicesTest, Network1InterstitialLoadsShowsAndClosesAfterItsCountdown) {
    auto& ev = AdNetwork1::events();
    Watch(ev.interstitialReady, "ready");
    Watch(ev.interstitialOpened, "opened");
    Watch(ev.interstitialClosed, "closed");
    AdNetwork1::Init("k", AdNetwork1Unit::Interstitial);
    AdNetwork1::LoadInterstitial();
    // The load takes 0.5 s, so nothing may be ready in the frame that asked for it.
    EXPECT_FALSE(AdNetwork1::IsInterstitialReady());
    h->StepSeconds(0.6f);
    ASSERT_TRUE(AdNetwork1::IsInterstitialReady());
    AdNetwork1::ShowInterstitial();
    EXPECT_FALSE(Press("Ok")) << "no close button during the countdown";
    // With the frames above this passes the 1 s countdown, after which the close button can be
    // pressed.
    h->StepSeconds(1.1f);
    EXPECT_TRUE(Press("Ok"));
    h->Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"ready", "opened", "closed"}));
    EXPECT_TRUE(ServiceOverlay::Showing().empty());
}

TEST_F(ServicesTest, NoFillFailsTheLoad) {
    // The array counts from zero, so entry 0 belongs to AdNetwork1.
    ServiceKnobs::Get().network[0].interstitialFill = false;
    std::string failure;
    auto c =
        AdNetwork1::events().interstitialLoadFailed.Subscribe([&](std::string m) { failure = m; });
    AdNetwork1::Init("k", AdNetwork1Unit::Interstitial);
    AdNetwork1::LoadInterstitial();
    // The refusal is looked for after the usual load time, and the ad must still not be ready
    // then.
    h->StepSeconds(0.6f);
    EXPECT_EQ(failure, "No fill");
    EXPECT_FALSE(AdNetwork1::IsInterstitialReady());
}

// A rewarded video pays only when watched to the end, and plays on while the game's
// clock stands still.
TEST_F(ServicesTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    // Both passes use the same shared video instance, while the counters and their handlers are
    // made anew for each pass.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        auto& v = AdNetwork2RewardVideo::Instance();
        int rewarded = 0, closed = 0;
        auto c1 = v.rewarded.Subscribe([&](double, std::string) { ++rewarded; });
        auto c2 = v.closed.Subscribe([&] { ++closed; });
        AdNetwork2::Initialize("app");
        v.LoadAd(AdNetwork2Request::Default(), "unit");
        h->StepSeconds(0.6f);
        ASSERT_TRUE(v.IsLoaded());
        // Stopped only after the load, so that just the showing is tested against a clock that
        // stands still.
        Time::setTimeScale(0.0f);
        v.Show();
        if (skip) {
            // Halfway through the 2 s video: it can be left early, but that must not pay.
            h->StepSeconds(1.0f);
            EXPECT_TRUE(Press("Cancel"));
        } else {
            h->StepSeconds(2.1f);
            EXPECT_TRUE(Press("Ok"));
        }
        // Closing is reported once either way; only the reward tells the two passes apart.
        EXPECT_EQ(rewarded, skip ? 0 : 1);
        EXPECT_EQ(closed, 1);
        // The next pass loads its ad with the clock running again.
        Time::setTimeScale(1.0f);
    }
}

TEST_F(ServicesTest, Network3ReportsOneResultPerShow) {
    // Nobody presses a button in this test: the screens close by themselves and the outcome comes
    // from the knobs.
    ServiceKnobs::Get().autoClose = true;
    AdNetwork3::Initialize("game");
    std::vector<AdNetwork3Result> results;
    auto record = [&](AdNetwork3Result r) { results.push_back(r); };
    AdNetwork3::Show("rewardedVideo", record);
    // Long enough for the whole 2 s video. The skipped and failed shows below must answer within
    // 0.2 s, without playing it through.
    h->StepSeconds(2.2f);
    ServiceKnobs::Get().network[2].video = VideoOutcome::Skip;
    AdNetwork3::Show("rewardedVideo", record);
    h->StepSeconds(0.2f);
    ServiceKnobs::Get().network[2].video = VideoOutcome::FailShow;
    AdNetwork3::Show("rewardedVideo", record);
    h->StepSeconds(0.2f);
    // Three shows give three results in the order of the calls, so a result reported twice or not
    // at all fails here.
    EXPECT_EQ(results,
              (std::vector<AdNetwork3Result>{AdNetwork3Result::Finished, AdNetwork3Result::Skipped,
                                             AdNetwork3Result::Failed}));
}

TEST_F(ServicesTest, SignInPromptAsksAndSilentSignInDoesNot) {
    GamesServiceClient::Initialize(GamesServiceConfig::Default());
    std::vector<bool> answers;
    // Makes the silent attempt fail, which must answer false without putting a prompt on screen.
    ServiceKnobs::Get().silentSignIn = false;
    GamesServiceClient::Authenticate(true, [&](bool ok) { answers.push_back(ok); });
    h->Step(2);
    EXPECT_EQ(GamesServiceClient::prompts(), 0);
    GamesServiceClient::Authenticate(false, [&](bool ok) { answers.push_back(ok); });
    // No frame is stepped after the call: the prompt is up at once, and pressing it answers at
    // once too.
    ASSERT_EQ(ServiceOverlay::Showing().size(), 1u);
    EXPECT_TRUE(Press("Ok"));
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(GamesServiceClient::IsAuthenticated());
    // A null callback is allowed, and the progress is recorded all the same.
    GamesServiceClient::ReportProgress("ach", 100.0, nullptr);
    EXPECT_EQ(GamesServiceClient::achievements().at("ach"), 100.0);
}

TEST_F(ServicesTest, AndroidPagesCallBackByMethodName) {
    std::string err;
    EXPECT_TRUE(AndroidBridge::CallStatic(AndroidBridge::kWebViewActivity, "showExitView",
                                          {"https://example.org/exit", "com.x"}, err));
    EXPECT_TRUE(AndroidBridge::pageShowing());
    // This page needs two arguments. A call with fewer returns false and says why in err.
    EXPECT_FALSE(AndroidBridge::CallStatic(AndroidBridge::kWebViewActivity, "showExitView",
                                           {"only one"}, err));
    EXPECT_NE(err, "");
    EXPECT_FALSE(AndroidBridge::CallStatic("com.example.Missing", "x", {}, err));
    EXPECT_EQ(err, "no class com.example.Missing");
    EXPECT_TRUE(AndroidBridge::CallStatic(AndroidBridge::kWebViewActivity, "hideWebView", {}, err));
    EXPECT_FALSE(AndroidBridge::pageShowing());
}

TEST(ServiceKnobs, ReadsSettingsAndCommandLine) {
    // The knobs are shared by the whole process, so they are reset before and after to keep other
    // tests' settings out and these from leaking.
    ServiceKnobs::Reset();
    auto j = nlohmann::json::parse(
        R"({"network2": {"videoFill": false, "video": "skip"}, "adSeconds": 3, "signIn": "accept",
            "network9": {"x": 1}})");
    // One unknown key does not stop the rest: network9 is reported by its full path and value,
    // while the settings around it still take effect.
    std::string err = ServiceKnobs::Apply(j);
    EXPECT_NE(err.find("network9.x=1"), std::string::npos) << err;
    EXPECT_FALSE(ServiceKnobs::Network(2).videoFill);
    EXPECT_EQ(ServiceKnobs::Network(2).video, VideoOutcome::Skip);
    EXPECT_EQ(ServiceKnobs::Get().adSeconds, 3.0f);
    EXPECT_EQ(ServiceKnobs::Get().signIn, SignInAnswer::Accept);
    // An empty string means the setting was accepted; otherwise the text is the error.
    EXPECT_EQ(ServiceKnobs::Set("network1.interstitialFill=false"), "");
    EXPECT_FALSE(ServiceKnobs::Network(1).interstitialFill);
    // Negative times are refused, and so is a setting without "=value".
    EXPECT_NE(ServiceKnobs::Set("network1.loadSeconds=-1"), "");
    EXPECT_NE(ServiceKnobs::Set("autoClose"), "");
    ServiceKnobs::Reset();
}

}  // namespace
}  // namespace sr
