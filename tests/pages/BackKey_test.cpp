// The back key (Escape, a gamepad's Back) in every situation of the exit prompt, the
// web-view bridge, the older back-key handler and the first-run full screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "PagesFixture.h"
#include "pages/ExitPopUp.h"
#include "pages/WebViewController.h"
#include "pages/WebViewExit.h"
#include "platform/core/Screen.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/ServiceKnobs.h"

namespace sr::test {
namespace {

// The web page that is up before the key is pressed.
enum class WebPage { None, MoreGames, Exit };
// What the single press must do, which also picks the checks in the test's switch.
enum class Result { HidesMoreGames, HidesExitPage, OpensExitPage, OpensNative, ClosesNative };

// One situation before the press. page and nativeUp are never both set in kBack, so the table says
// nothing about a popup already lying over a web page.
struct BackCase {
    const char* name;
    bool online;
    bool exitLink;
    WebPage page;
    bool nativeUp;
    Result result;
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

// The rows together give the order of the rules. An open native popup closes, online or not. An
// open web page closes if there is an exit link, even offline. With nothing up, the exit page
// needs both a connection and a link; otherwise the native popup opens, and without a link it does
// so even over the more-games page.
const BackCase kBack[] = {
    {"MoreGamesUpClosesIt", true, true, WebPage::MoreGames, false, Result::HidesMoreGames},
    {"MoreGamesUpOfflineClosesIt", false, true, WebPage::MoreGames, false, Result::HidesMoreGames},
    {"ExitPageUpClosesIt", true, true, WebPage::Exit, false, Result::HidesExitPage},
    {"OnlineOpensTheExitPage", true, true, WebPage::None, false, Result::OpensExitPage},
    {"NativeUpClosesIt", true, true, WebPage::None, true, Result::ClosesNative},
    {"NativeUpOfflineClosesIt", false, false, WebPage::None, true, Result::ClosesNative},
    {"OfflineOpensTheNativePopup", false, true, WebPage::None, false, Result::OpensNative},
    {"NoExitLinkOpensTheNativePopup", true, false, WebPage::None, false, Result::OpensNative},
    {"NoExitLinkOverMoreGamesOpensTheNativePopup", true, false, WebPage::MoreGames, false,
     Result::OpensNative},
};

class BackKeyTable : public PagesTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTable, OnePressDoesWhatTheSituationAsks) {
    const BackCase& c = GetParam();
    StartKit();
    Kit().ExitLink = c.exitLink ? "https://lanternfield.example.org/exit" : "";
    Kit().MgLink = "https://lanternfield.example.org/more";
    WebViewController& web = *WebViewController::instance.get();
    if (c.page == WebPage::MoreGames) web.ShowMoreGames();
    if (c.page == WebPage::Exit) {
        // The exit page is brought up by the same action the key uses, so the link must already be
        // set, as it is above.
        ASSERT_TRUE(web.BackPressedAction());
    }
    if (c.nativeUp) {
        // Going offline is the way to make the press open the native popup instead of the exit
        // page. The case's own connection state is set only afterwards, so NativeUpClosesIt is
        // online at the press although its popup opened offline.
        Reachability::SetMode(ReachabilityMode::Off);
        ExitPopUp::instance->BackPressed();
        ASSERT_TRUE(Shown("ExitPopUp/ExitInNoNet"));
    }
    Reachability::SetMode(c.online ? ReachabilityMode::On : ReachabilityMode::Off);
    // Getting into the situation may already have called the Android side. Remembering the count
    // lets the test compare only the calls made by this one press.
    size_t callsBefore = AndroidBridge::calls().size();
    Back();
    const auto& calls = AndroidBridge::calls();
    // The whole list is compared later, so an extra or repeated call fails as well as a missing
    // one. The cast is there because iterator offsets are signed.
    std::vector<std::string> made(calls.begin() + static_cast<long>(callsBefore), calls.end());
    const std::string cls = AndroidBridge::kWebViewActivity;
    switch (c.result) {
        case Result::HidesMoreGames:
            EXPECT_EQ(made, std::vector<std::string>{cls + ".hideWebView()"});
            EXPECT_FALSE(web.showWebView);
            break;
        case Result::HidesExitPage:
            EXPECT_EQ(made, std::vector<std::string>{cls + ".hideWebView()"});
            EXPECT_FALSE(web.showExitView);
            break;
        case Result::OpensExitPage:
            EXPECT_EQ(made, std::vector<std::string>{
                                cls + ".showExitView(https://lanternfield.example.org/exit, "
                                      "com.schoolrun.game)"});
            EXPECT_TRUE(web.showExitView);
            EXPECT_TRUE(AndroidBridge::pageShowing());
            break;
        case Result::OpensNative:
            // The native popup is drawn by the game itself, so neither opening nor closing it may
            // reach the Android side.
            EXPECT_TRUE(made.empty());
            EXPECT_TRUE(Shown("ExitPopUp/ExitInNoNet"));
            EXPECT_TRUE(ExitPopUp::instance->isNativeExtiOpened);
            // A web page under the popup stays up.
            EXPECT_EQ(web.showWebView, c.page == WebPage::MoreGames);
            break;
        case Result::ClosesNative:
            EXPECT_TRUE(made.empty());
            EXPECT_FALSE(Shown("ExitPopUp/ExitInNoNet"));
            EXPECT_FALSE(ExitPopUp::instance->isNativeExtiOpened);
            break;
    }
    // Holds for every row: one press of the key never quits the game.
    EXPECT_FALSE(Application::quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Situations, BackKeyTable, ::testing::ValuesIn(kBack),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(PagesTest, OfflineBackTwiceOpensAndClosesTheNativePopupAndTheGameGoesOn) {
    StartKit();
    Reachability::SetMode(ReachabilityMode::Off);
    Back();
    EXPECT_TRUE(Shown("ExitPopUp/ExitInNoNet"));
    // The panel drops in and the buttons pop up one after the other.
    EXPECT_GT(h->Get(Path("ExitPopUp/ExitInNoNet/PopUp"))->transform()->localPosition().y, 500.0f);
    Settle(1.2f);
    EXPECT_NEAR(h->Get(Path("ExitPopUp/ExitInNoNet/PopUp"))->transform()->localPosition().y, 0.0f,
                0.5f);
    EXPECT_NEAR(h->Get(Path("ExitPopUp/ExitInNoNet/PopUp/NoBtn"))->transform()->localScale().x,
                1.0f, 0.05f);
    Back();
    EXPECT_FALSE(Shown("ExitPopUp/ExitInNoNet"));
    // Waits a second after closing, so that a quit set off with a delay would show up too.
    h->StepSeconds(1.0f);
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(PagesTest, TheNativePopupsButtonsQuitOrStay) {
    StartKit();
    Reachability::SetMode(ReachabilityMode::Off);
    Back();
    // Lets the panel drop in and the buttons pop up before one is tapped.
    Settle(1.2f);
    ASSERT_TRUE(Tap("ExitPopUp/ExitInNoNet/PopUp/NoBtn"));
    EXPECT_FALSE(Shown("ExitPopUp/ExitInNoNet"));
    EXPECT_FALSE(Application::quitRequested());
    // Staying must leave the prompt usable: the key opens it again, and this time the other button
    // quits.
    Back();
    Settle(1.2f);
    ASSERT_TRUE(Tap("ExitPopUp/ExitInNoNet/PopUp/YesBtn"));
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(PagesTest, AGamepadsBackButtonIsTheBackKey) {
    StartKit();
    Reachability::SetMode(ReachabilityMode::Off);
    InputSystem& in = *Input::system();
    in.GamepadAdded(7);
    h->Step();
    in.GamepadButtonEvent(7, GamepadButton::Back, true);
    h->Step();
    EXPECT_TRUE(Shown("ExitPopUp/ExitInNoNet"));
    // A second press would close the popup, so a release wrongly taken for a press would hide it
    // again. That it still shows proves only the press counts.
    in.GamepadButtonEvent(7, GamepadButton::Back, false);
    h->Step();
    EXPECT_TRUE(Shown("ExitPopUp/ExitInNoNet")) << "letting go does nothing";
}

// Plays the two table cases in a row, so the second press starts from the state the first one
// really left.
TEST_F(PagesTest, OnlineBackOpensTheExitPageAndBackAgainClosesIt) {
    StartKit();
    Kit().ExitLink = "https://lanternfield.example.org/exit";
    Back();
    EXPECT_TRUE(AndroidBridge::pageShowing());
    Back();
    EXPECT_FALSE(AndroidBridge::pageShowing());
    EXPECT_FALSE(WebViewController::instance->showExitView);
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(PagesTest, TheAndroidSideTalksBackThroughTheBridge) {
    StartKit();
    Kit().ExitLink = "https://lanternfield.example.org/exit";
    Kit().MgLink = "https://lanternfield.example.org/more";
    WebViewController& web = *WebViewController::instance.get();
    // Hands both links to the Android side, where the next two lines read them back.
    ASSERT_TRUE(web.LoadDummyUrls());
    EXPECT_EQ(AndroidBridge::exitUrl(), "https://lanternfield.example.org/exit");
    EXPECT_EQ(AndroidBridge::moreGamesUrl(), "https://lanternfield.example.org/more");
    Kit().ShowMoreGames();
    EXPECT_TRUE(web.showWebView);
    // Messages from Android name the receiving object and its method as strings, so renaming
    // either one in the game breaks the bridge without a compile error.
    AndroidBridge::SendToGame("WebViewController", "vexahideWebView", "closed");
    EXPECT_FALSE(web.showWebView);
    // OpenLink receives a package name, not an address, and builds the market link from it.
    AndroidBridge::SendToGame("WebViewController", "OpenLink", "org.example.other");
    EXPECT_TRUE(Opened("market://details?id=org.example.other"));
    Kit().ShowToast("Hello driver");
    EXPECT_TRUE(h->Logged("Hello driver"));
    // Checked just before ExitApp, so the quit below can only come from that message.
    EXPECT_FALSE(Application::quitRequested());
    AndroidBridge::SendToGame("WebViewController", "ExitApp", "bye");
    EXPECT_TRUE(Application::quitRequested());
}

// On a device without the makers' Android classes every web-view call fails: a more-games
// page that never opened is not counted as up, and the back key still offers a way out.
TEST_F(PagesTest, AFailedWebViewCallLeavesTheBackKeyWorking) {
    ServiceKnobs::Get().androidSide = false;
    StartKit();
    Kit().ExitLink = "https://lanternfield.example.org/exit";
    Kit().MgLink = "https://lanternfield.example.org/more";
    WebViewController& web = *WebViewController::instance.get();
    EXPECT_FALSE(web.ShowMoreGames());
    EXPECT_FALSE(web.showWebView);
    Back();
    EXPECT_TRUE(Shown("ExitPopUp/ExitInNoNet")) << "the game's own exit prompt";
    Back();
    EXPECT_FALSE(Shown("ExitPopUp/ExitInNoNet"));
    EXPECT_FALSE(Application::quitRequested());
}

// The older handler, in a scene of its own (never beside the exit prompt).
constexpr const char* kOldHandler = R"({"objects": [
    {"name": "Back", "components": [{"type": "WebViewExit"}]}]})";

TEST_F(PagesTest, TheOlderHandlerClosesItsPagesOpensItsExitPageOrQuits) {
    ASSERT_EQ(h->LoadScene(kOldHandler, "Menu"), "");
    h->Step();
    WebViewExit& old = *WebViewExit::instance.get();
    // Set by hand, since only the closing is tested here. The presses then walk through the
    // handler's choices in order: close the more-games page, open the exit page, close it, and
    // quit when there is no exit page to open.
    old.IsMoreGamesShowing = true;
    Back();
    EXPECT_FALSE(old.IsMoreGamesShowing);
    EXPECT_EQ(AndroidBridge::calls().back(),
              std::string(AndroidBridge::kWebViewClass) + ".hideWebView()");
    WebViewExit::ExitPageURL = "https://lanternfield.example.org/exit";
    Back();
    EXPECT_TRUE(old.IsExitShowing);
    EXPECT_EQ(AndroidBridge::calls().back(),
              std::string(AndroidBridge::kWebViewClass) +
                  ".showWebView(https://lanternfield.example.org/exit, com.playorbit.tamberlane)");
    Back();
    EXPECT_FALSE(old.IsExitShowing);
    EXPECT_FALSE(Application::quitRequested());
    // Emptying the address leaves the handler nothing to open, so the next press quits. The string
    // is static and would outlast this test, so the clearing also keeps it from later ones.
    WebViewExit::ExitPageURL.clear();
    Back();
    EXPECT_TRUE(Application::quitRequested());
}

// Here both handlers are alive. The older one has no exit page set and would quit on this press,
// as the test before shows, so the popup without a quit proves that it stood back.
TEST_F(PagesTest, TheOlderHandlerLeavesTheKeyToTheExitPrompt) {
    StartKit();
    ASSERT_EQ(h->LoadScene(kOldHandler, "Menu"), "");
    h->Step();
    Reachability::SetMode(ReachabilityMode::Off);
    Back();
    EXPECT_TRUE(Shown("ExitPopUp/ExitInNoNet"));
    EXPECT_FALSE(Application::quitRequested());
}

// Every scene and prefab of the game, searched for the two handlers.
void Collect(const nlohmann::json& j, bool& exitPrompt, bool& older) {
    // The flags are only ever set, never cleared, so one pair collects what is found at every
    // depth and in every prefab.
    if (j.is_object()) {
        if (j.contains("type") && j["type"] == "ExitPopUp") exitPrompt = true;
        if (j.contains("type") && j["type"] == "WebViewExit") older = true;
        // Follows a prefab by name into its own file, so a handler that a scene carries only
        // through a prefab is found too. Prefabs must not include each other in a circle, or this
        // would not end.
        if (j.contains("prefab") && j["prefab"].is_string()) {
            std::ifstream f(std::string(SR_DATA_DIR) + "/prefabs/" +
                            j["prefab"].get<std::string>() + ".json");
            // A prefab file that cannot be opened is passed over. One that does not parse gives a
            // discarded value, which is neither object nor array, so it adds nothing.
            if (f) Collect(nlohmann::json::parse(f, nullptr, false), exitPrompt, older);
        }
        for (auto& [k, v] : j.items()) Collect(v, exitPrompt, older);
    } else if (j.is_array()) {
        for (auto& v : j) Collect(v, exitPrompt, older);
    }
}

TEST(PagesData, NoSceneCarriesBothBackKeyHandlers) {
    int scenes = 0;
    for (auto& e : std::filesystem::directory_iterator(std::string(SR_DATA_DIR) + "/scenes")) {
        std::ifstream f(e.path());
        nlohmann::json doc = nlohmann::json::parse(f, nullptr, false);
        // Unlike a prefab, a scene that does not parse fails the test, since it would otherwise
        // count as free of both handlers.
        ASSERT_FALSE(doc.is_discarded()) << e.path();
        // Fresh for each scene: the rule is per scene, and different scenes may carry different
        // handlers.
        bool exitPrompt = false, older = false;
        Collect(doc, exitPrompt, older);
        EXPECT_FALSE(exitPrompt && older) << e.path();
        ++scenes;
    }
    // Without this an empty folder would pass with nothing checked.
    EXPECT_GT(scenes, 0);
}

TEST_F(PagesTest, TheFirstRunSwitchesToFullScreenOnceASecondIn) {
    // Starting from full screen shows that the kit's start itself leaves it, before the switch
    // back somewhere between 0.9 s and 1.1 s.
    Screen::setFullScreen(true);
    StartKit();
    EXPECT_FALSE(Screen::fullScreen());
    h->StepSeconds(0.9f);
    EXPECT_FALSE(Screen::fullScreen());
    h->StepSeconds(0.2f);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Prefs::GetInt(PrefKeys::EnableFullScreen, 0), 1);
}

TEST_F(PagesTest, FullScreenLeavesALaterRunAndAChosenWindowAlone) {
    for (bool later : {true, false}) {
        // The old harness must be gone before the next is built. Assigning the new one directly
        // would construct it while the old one was still alive.
        h.reset();
        h = std::make_unique<Harness>();
        if (later) Prefs::SetInt(PrefKeys::EnableFullScreen, 1);
        // Each round has exactly one reason to leave the screen alone: the stored key in the
        // first, the chosen window mode in the second.
        Screen::setModeChosen(!later);
        StartKit();
        h->StepSeconds(1.5f);
        EXPECT_FALSE(Screen::fullScreen()) << (later ? "later run" : "chosen window");
        // The chosen window must not mark the first run as done, so the key still reads as its
        // default 0 there.
        EXPECT_EQ(Prefs::GetInt(PrefKeys::EnableFullScreen, 0), later ? 1 : 0);
    }
}

}  // namespace
}  // namespace sr::test
