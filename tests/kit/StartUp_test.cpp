// Start-up: the welcome gift on the first run, the menu after the menu-ad picture or
// at the latest 8 seconds (at once when no picture can come), the start counter.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "kit/KitPages.h"

namespace sr {
namespace {

using test::KitTest;
using test::LoopbackServer;

class StartUpTest : public KitTest {
  protected:
    // The picture's address is only known from the category document, so it takes a second round
    // of downloads. Call this before StartKit, which asks for the documents.
    void ServeMenuAd() {
        std::string doc = "<games><common mimg=\"" + server.Url("/menuad.png") +
                          "\" linkto=\"https://store.example.org/ad\" MgLink=\"m\" exitLink=\"e\"/>"
                          "</games>";
        server.Serve("/catergoryxmls/Driving.xml", doc);
        server.Serve("/menuad.png", test::SolidPng(8, 8), "image/png");
    }
    GameObject* Overlay() { return Kit().Loading.get(); }
};

// How the configuration server answers, and when the menu must be up.
enum class Network { Off, Refused, NoDocument, Broken, Slow };

struct WaitCase {
    const char* name;
    Network network;
    bool firstRun;
    // Whether the start-up knows at once that no menu ad can come; else it keeps its
    // 8-second limit.
    bool goesOnAtOnce;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class StartUpWait : public StartUpTest, public ::testing::WithParamInterface<WaitCase> {
  protected:
    void Arrange() {
        const WaitCase& c = GetParam();
        switch (c.network) {
            case Network::Off:
                Reachability::SetMode(ReachabilityMode::Off);
                break;
            case Network::Refused: {
                // A port that was just free: nobody listens there.
                LoopbackServer gone;
                KitSettings::Get().configBaseUrl = gone.Url();
                gone.Stop();
                break;
            }
            case Network::NoDocument:
                server.ServeStatus("/catergoryxmls/Driving.xml", 404);
                break;
            case Network::Broken:
                server.Serve("/catergoryxmls/Driving.xml", "<games><common mimg=");
                break;
            case Network::Slow:
                break;  // the downloads are never let through: the server is still busy
        }
        if (!c.firstRun) h->prefs().SetString("IsGotWelcomeGift", "true");
    }
    // What has arrived from the server so far is taken in.
    void Replies() {
        if (GetParam().network != Network::Slow) h->downloads().RunAll();
        h->Step();
    }
};

TEST_P(StartUpWait, TheMenuWaitsOnlyForAMenuAdThatCanStillCome) {
    const WaitCase& c = GetParam();
    Arrange();
    bool giftUp = false;
    KitPages::Get().openWelcomeGift = [&] { giftUp = true; };
    KitPages::Get().welcomeGiftShowing = [&] { return giftUp; };
    StartKit();
    Replies();
    if (c.firstRun) {
        // The gift waits for the player whatever the network does.
        ASSERT_TRUE(giftUp);
        EXPECT_FALSE(Overlay()->activeSelf());
        EXPECT_EQ(h->prefs().GetString("IsGotWelcomeGift", ""), "true");
        h->StepSeconds(20.0f);
        EXPECT_EQ(ActiveScene(), "KitFirst");
        giftUp = false;
        Kit().LoadFirstScene();  // the gift page closes
    }
    h->Step(3);
    if (c.goesOnAtOnce) {
        EXPECT_EQ(ActiveScene(), "KitMenu");
        EXPECT_TRUE(Kit().menuAdWillNotArrive());
    } else {
        EXPECT_EQ(ActiveScene(), "KitFirst");
        EXPECT_TRUE(Overlay()->activeSelf());
        h->StepSeconds(7.8f);
        EXPECT_EQ(ActiveScene(), "KitFirst");
        EXPECT_GT(Kit().MenuWaitShare(), 0.9f);
        h->StepSeconds(0.2f);
        EXPECT_EQ(ActiveScene(), "KitMenu");
    }
    EXPECT_FALSE(Overlay()->activeSelf());
    EXPECT_TRUE(Kit().IsMenuLoaded);
    EXPECT_FALSE(Kit().IsMenuAdOpened);
    EXPECT_EQ(Kit().MenuWaitShare(), 1.0f);
}

const WaitCase kWaitCases[] = {
    {"NoNetwork", Network::Off, false, true},
    {"NoNetworkFirstRun", Network::Off, true, true},
    {"ServerRefuses", Network::Refused, false, true},
    {"ServerRefusesFirstRun", Network::Refused, true, true},
    {"ServerHasNoDocument", Network::NoDocument, false, true},
    {"DocumentBroken", Network::Broken, false, true},
    {"ServerSlow", Network::Slow, false, false},
    {"ServerSlowFirstRun", Network::Slow, true, false},
};

INSTANTIATE_TEST_SUITE_P(Networks, StartUpWait, ::testing::ValuesIn(kWaitCases),
                         [](const auto& i) { return std::string(i.param.name); });

// A slow server's answer still counts when it comes inside the wait: its picture opens
// the menu, and the bar of the overlay has moved on meanwhile.
TEST_F(StartUpTest, TheOverlaysBarFollowsTheWaitUntilTheMenuOpens) {
    ServeMenuAd();
    h->prefs().SetString("IsGotWelcomeGift", "true");
    StartKit();
    EXPECT_LT(Kit().MenuWaitShare(), 0.05f);
    h->StepSeconds(4.0f);
    EXPECT_NEAR(Kit().MenuWaitShare(), 0.5f, 0.05f);
    Settle();
    EXPECT_EQ(ActiveScene(), "KitMenu");
    EXPECT_EQ(Kit().MenuWaitShare(), 1.0f);
    EXPECT_FALSE(Kit().menuAdWillNotArrive());
}

// The picture arrives at 3 s: the menu opens then, and the 8-second wait finds it open.
TEST_F(StartUpTest, TheMenuAdPictureOpensTheMenuAsSoonAsItArrives) {
    ServeMenuAd();
    h->prefs().SetString("IsGotWelcomeGift", "true");
    int menuAds = 0;
    KitPages::Get().openMenuAd = [&] { ++menuAds; };
    StartKit();
    // Only the category document is served here, so the count of 2 includes the common document's
    // failed download.
    EXPECT_EQ(h->downloads().RunAll(), 2);  // both documents are in
    h->Step();                              // the category document asks for the picture
    EXPECT_EQ(h->downloads().pending(), std::vector<std::string>{server.Url("/menuad.png")});
    h->StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), "KitFirst");
    EXPECT_EQ(h->downloads().RunAll(), 1);
    h->Step(3);
    EXPECT_EQ(ActiveScene(), "KitMenu");
    EXPECT_EQ(menuAds, 1);
    // With the 3 s above this passes the 8-second mark, so a wait that opened the menu ad again
    // would raise the count to 2.
    h->StepSeconds(6.0f);
    ASSERT_TRUE(h->LoadSceneByName("KitMenu").empty());  // back to the menu later
    EXPECT_EQ(menuAds, 1);
}

// The served pages value "0" replaces the default 1 at the first position of AdInPages, which is
// the switch for the menu ad. The rest of the document is complete, so that the reading gets as
// far as that element.
TEST_F(StartUpTest, WithoutTheMenuAdSwitchThePictureIsFetchedButNotShown) {
    ServeMenuAd();
    server.Serve("/ads2018/allcomman.xml", R"(<GameData>
      <PopUpLvls RateInLvls="1" ShareInLvls="2"/><Coins RateCoins="1" ShareCoins="1"/>
      <AdType RotationType="1_2_3" RotationRewardType="1_2_3"/><Desc RateDesc="" ShareDesc=""/>
      <Addelay lcaddelay="0" lfaddelay="0" prelfdelay="0" upldelay="0" Addelay="90"/>
      <shareLink urlFB="https://s.example.org"/><AdIn pages="0"/></GameData>)");
    h->prefs().SetString("IsGotWelcomeGift", "true");
    int menuAds = 0;
    KitPages::Get().openMenuAd = [&] { ++menuAds; };
    StartKit();
    // Each round can start further downloads, first the documents and then the picture, so the
    // loop runs until the menu is up, with 10 rounds as its limit.
    for (int i = 0; i < 10 && ActiveScene() != "KitMenu"; ++i) {
        h->downloads().RunAll();
        h->Step();
    }
    // Nine more seconds outlast the 8-second wait, so a menu ad opened late would be counted too.
    h->StepSeconds(9.0f);
    EXPECT_EQ(ActiveScene(), "KitMenu");
    EXPECT_NE(Kit().menuAdImg, "");
    EXPECT_EQ(menuAds, 0);
}

TEST_F(StartUpTest, AFirstRunWithoutAGiftPageStillReachesTheMenu) {
    Reachability::SetMode(ReachabilityMode::Off);
    StartKit();
    h->Step(3);
    EXPECT_EQ(ActiveScene(), "KitMenu");
}

TEST_F(StartUpTest, CountsStartsAndKeepsTheCountBeforeThisOne) {
    Reachability::SetMode(ReachabilityMode::Off);
    StartKit();
    EXPECT_EQ(Kit().SessionCount, 0);
    EXPECT_EQ(h->prefs().GetInt("SessionCount", -1), 1);
    EXPECT_EQ(Kit().gameObject()->name(), "AdManager");
    // Two more starts on the same store.
    for (int start = 1; start <= 2; ++start) {
        // TearDown destroys the harness, so the count is read before it and written back before
        // StartKit. SetUp also turns reachability on again, hence the second Off. In the first
        // round 1 is stored: SessionCount becomes 1 and the store 2.
        int stored = h->prefs().GetInt("SessionCount", -1);
        TearDown();
        SetUp();
        Reachability::SetMode(ReachabilityMode::Off);
        h->prefs().SetInt("SessionCount", stored);
        StartKit();
        EXPECT_EQ(Kit().SessionCount, start);
        EXPECT_EQ(h->prefs().GetInt("SessionCount", -1), start + 1);
    }
}

TEST_F(StartUpTest, TheKitSurvivesEverySceneLoadAndOtherScenesLeaveItAlone) {
    Reachability::SetMode(ReachabilityMode::Off);
    h->prefs().SetString("IsGotWelcomeGift", "true");
    StartKit();
    h->StepSeconds(8.2f);
    ASSERT_EQ(ActiveScene(), "KitMenu");
    // Loading a third scene shows that both instances outlive more than the change from the first
    // scene to the menu.
    ASSERT_EQ(h->LoadSceneByName("KitLevel"), "");
    h->Step();
    EXPECT_TRUE(AdManager::instance);
    EXPECT_TRUE(AdController::instance);
    EXPECT_FALSE(Kit().IsMenuAdOpened);
}

}  // namespace
}  // namespace sr
