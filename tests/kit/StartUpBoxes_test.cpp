// The game's own first scene and menu, pressed as a player would: one box at a time (the
// steering question before the sign-in box, nothing over the full-screen menu ad), and a
// menu ad that never follows the player out of the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/PrefKeys.h"
#include "kit/AdManager.h"
#include "kit/KitPages.h"
#include "kit/KitSettings.h"
#include "platform/core/Application.h"
#include "platform/net/Reachability.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/ui/PopupTurns.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"
#include "support/TestPng.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

constexpr const char* kClaim = "KitPages/WelcomeGiftPage/PopUp/ClaimBtn";
constexpr const char* kWheel = "MenuCanvas/ControlsQuestion/Controls/SteerWithWheel";
constexpr const char* kSignInLater = "SignIn/Box/Cancel";
constexpr const char* kAdClose = "KitPages/MenuAdPage/CloseBtn";

class StartUpBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        h = std::make_unique<Harness>();
        Application::setIdentifier("com.schoolrun.game");
        Reachability::SetMode(ReachabilityMode::On);
        KitSettings::Get().configBaseUrl = server.Url();
        server.Serve("/catergoryxmls/Driving.xml",
                     "<games><common mimg=\"" + server.Url("/menuad.png") +
                         "\" linkto=\"https://store.example.org/ad\" MgLink=\"m\" "
                         "exitLink=\"e\"/></games>");
        server.Serve("/menuad.png", SolidPng(8, 8), "image/png");
    }
    void TearDown() override { h.reset(); }

    // Build index 0, as the game starts; every answer of the server is let in.
    void Start() {
        ASSERT_EQ(h->LoadSceneByName("KitStart"), "");
        for (int i = 0; i < 10; ++i) {
            h->downloads().RunAll();
            h->Step();
        }
    }
    bool Press(const std::string& path) { return static_cast<bool>(test::Press(h->world(), path)); }
    bool Shown(const std::string& path) { return test::IsActive(h->world(), path); }
    bool SignInUp() {
        for (ServiceOverlay* o : ServiceOverlay::Showing())
            if (o->spec().name == "SignIn") return true;
        return false;
    }
    bool AdUp() { return Shown("KitPages/MenuAdPage"); }
    std::string Scene() { return h->world().activeScene().name(); }

    LoopbackServer server;
    std::unique_ptr<Harness> h;
};

// A first run: the gift, then the steering question, then the sign-in box, then the menu
// ad, each only once the one before it has gone.
TEST_F(StartUpBoxes, AFirstRunAsksEachBoxInItsTurn) {
    PlayerSettings::Current().controlsChosen = false;
    Start();
    ASSERT_NE(AdManager::instance.get()->menuAdImg, "");  // the picture is in
    EXPECT_EQ(PopupTurns::Up(), "WelcomeGift");
    ASSERT_TRUE(Press(kClaim));
    ASSERT_TRUE(h->StepUntil([&] { return Scene() == "Menu"; }, 1.0f));
    h->StepSeconds(3.0f);  // past the ad's own delay
    EXPECT_EQ(PopupTurns::Up(), "SteeringQuestion");
    EXPECT_TRUE(Shown("MenuCanvas/ControlsQuestion"));
    EXPECT_FALSE(SignInUp());
    EXPECT_FALSE(AdUp());

    ASSERT_TRUE(Press(kWheel));
    h->Step();
    EXPECT_FALSE(Shown("MenuCanvas/ControlsQuestion"));
    EXPECT_TRUE(SignInUp());
    EXPECT_FALSE(AdUp());

    ASSERT_TRUE(Press(kSignInLater));
    h->Step();
    EXPECT_FALSE(SignInUp());
    ASSERT_TRUE(AdUp());
    EXPECT_EQ(PopupTurns::Up(), "MenuAd");
    h->StepSeconds(3.0f);  // its close button comes up after 2.5 s
    ASSERT_TRUE(Press(kAdClose));
    h->Step();
    EXPECT_FALSE(AdUp());
    EXPECT_EQ(PopupTurns::Up(), "");
    EXPECT_TRUE(Press("MenuCanvas/Pages/MainMenu/Play"));
}

// A box that comes due while the menu ad is up (here the rate prompt, as the kit opens
// it) waits until the ad is closed.
TEST_F(StartUpBoxes, ABoxDueUnderTheMenuAdWaitsUntilItCloses) {
    h->prefs().SetString(PrefKeys::IsGotWelcomeGift, "true");
    h->prefs().SetString(PrefKeys::IsGoogleAuthenticate, "true");  // signed in without a box
    Start();
    ASSERT_TRUE(h->StepUntil([&] { return AdUp(); }, 3.0f));
    KitPages::Get().openRate();
    h->StepSeconds(3.0f);
    EXPECT_FALSE(Shown("KitPages/RatePage"));
    EXPECT_EQ(PopupTurns::Waiting(), std::vector<std::string>{"Rate"});
    ASSERT_TRUE(Press(kAdClose));
    h->Step();
    EXPECT_TRUE(Shown("KitPages/RatePage"));
    EXPECT_FALSE(AdUp());
}

// Whenever the player leaves the menu, the menu ad is not up as the level starts: taken
// quickly, it never comes; left after it was closed, it stays closed.
struct LeaveCase {
    const char* name;
    bool waitForTheAd;  // the player first sees the ad and closes it
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class MenuAdLeft : public StartUpBoxes, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(MenuAdLeft, TheMenuAdIsNeverUpWhenALevelStarts) {
    h->prefs().SetString(PrefKeys::IsGotWelcomeGift, "true");
    h->prefs().SetString(PrefKeys::IsGoogleAuthenticate, "true");
    Start();
    ASSERT_EQ(Scene(), "Menu");
    if (GetParam().waitForTheAd) {
        ASSERT_TRUE(h->StepUntil([&] { return AdUp(); }, 3.0f));
        h->StepSeconds(3.0f);
        ASSERT_TRUE(Press(kAdClose));
        h->Step();
    }
    // Play, the bus, level 1: each in the frame after the last, well inside the ad's delay.
    for (const char* b :
         {"MenuCanvas/Pages/MainMenu/Play", "MenuCanvas/Pages/CarSelection/PlayButton",
          "MenuCanvas/Pages/LevelSelection/Set1/Level1"}) {
        ASSERT_TRUE(
            h->StepUntil([&] { return static_cast<bool>(test::Press(h->world(), b)); }, 2.0f))
            << b;
    }
    bool seen = false;
    ASSERT_TRUE(h->StepUntil(
        [&] {
            if (Scene() != "Menu") seen |= AdUp();
            return Scene() == "City1" || Scene() == "Village1";
        },
        10.0f));
    h->StepSeconds(3.0f);
    EXPECT_FALSE(seen) << "the menu ad came up after the menu was left";
    EXPECT_FALSE(AdUp());
    EXPECT_NE(PopupTurns::Up(), "MenuAd");
    EXPECT_TRUE(AdManager::instance.get()->IsMenuAdOpened);
}

const LeaveCase kLeaveCases[] = {{"QuicklyBeforeTheAd", false}, {"AfterClosingTheAd", true}};

INSTANTIATE_TEST_SUITE_P(Leaving, MenuAdLeft, ::testing::ValuesIn(kLeaveCases),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr::test
