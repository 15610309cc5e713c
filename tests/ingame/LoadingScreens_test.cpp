// The loading scene every scene change passes through, the older timed loading screen,
// the results screen and the frames-per-second readout, on the game's own data.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/StaticVAriables.h"
#include "ingame/FPS_count.h"
#include "ingame/Loading.h"
#include "ingame/LoadingPage.h"
#include "ingame/Results.h"
#include "menus/pagelist/MenuManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/FrontEnd.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

int ErrorsMentioning(const std::string& text) {
    int n = 0;
    for (const LogLine& l : Log::Captured())
        if (l.level == LogLevel::Error && l.text.find(text) != std::string::npos) ++n;
    return n;
}

class LoadingScene : public EngineTest {
  protected:
    void Open(const std::string& target) {
        StaticVAriables::_SceneToLoad = target;
        ASSERT_EQ(h->LoadSceneByName("LoadingScene"), "");
        page = h->Get<LoadingPage>("LoadingCanvas");
        ASSERT_NE(page, nullptr);
    }
    Image* bar() const { return page->_goProgressBar.get(); }
    std::string text() const { return page->_goLoadingText->text(); }
    std::string scene() { return h->world().activeScene().name(); }
    LoadingPage* page = nullptr;
};

// The bar moves from the first frame: the pause before the load is most of the wait.
TEST_F(LoadingScene, TheBarMovesThroughThePauseBeforeTheLoad) {
    Open("Demo");
    EXPECT_EQ(bar()->fillAmount(), 0.0f);
    EXPECT_EQ(text(), "Loading...");  // as the scene sets it, until the page's first frame
    h->Step();
    EXPECT_EQ(StaticVAriables::mCurrentScene, eSCENE_STATE::Loading);
    EXPECT_TRUE(h->Logged("LoadscemeDemo"));
    float last = bar()->fillAmount();
    for (int second = 0; second < 3; ++second) {
        h->StepSeconds(0.6f);
        EXPECT_GT(bar()->fillAmount(), last + 0.2f) << "after " << (second + 1) * 0.6f << " s";
        last = bar()->fillAmount();
    }
    EXPECT_EQ(page->_AsyncProcess, nullptr);
    EXPECT_LT(last, 0.8f);
    EXPECT_EQ(text(), LoadingPage::ProgressText(last));
    EXPECT_EQ(scene(), "LoadingScene");
    auto* music = h->Get<AudioSource>("SoundManager/LoadingMusic");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(LoadingScene, LoadsTheWantedSceneAfterTwoSeconds) {
    Open("Demo");
    h->StepSeconds(1.9f);
    EXPECT_EQ(scene(), "LoadingScene");
    // Tests parse at once, so the scene takes over at the end of the frame its load starts
    // (and the page goes with its scene).
    ASSERT_TRUE(h->StepUntil([&] { return scene() == "Demo"; }, 0.4f));
    EXPECT_EQ(h->Get("LoadingCanvas"), nullptr);  // the loading scene went with it
}

TEST_F(LoadingScene, AFinishedLoadShowsAFullBarAndOneHundredPercent) {
    Open("Demo");
    h->Step();
    // A load held back from activation stays at 0.9: what the page shows in the last
    // frame before the new scene takes over.
    // Time stands still so the page's own load (2 s of game time later) cannot replace
    // the held one.
    Time::setTimeScale(0.0f);
    auto op = h->world().sceneManager().LoadSceneAsync("Demo");
    op->allowSceneActivation = false;
    page->_AsyncProcess = op;
    ASSERT_FLOAT_EQ(op->progress(), 0.9f);
    h->Step();
    EXPECT_EQ(bar()->fillAmount(), 1.0f);
    EXPECT_EQ(text(), "Loading  100%");
    EXPECT_EQ(scene(), "LoadingScene");
}

TEST_F(LoadingScene, ASceneThatDoesNotExistIsLoggedOnceAndNothingChanges) {
    Open("NoSuchScene");
    h->StepSeconds(4.0f);
    EXPECT_EQ(ErrorsMentioning("'NoSuchScene'"), 1);
    EXPECT_EQ(scene(), "LoadingScene");
    // The page never claims a load it could not make.
    EXPECT_LT(bar()->fillAmount(), 1.0f);
    EXPECT_NE(text(), "Loading  100%");
}

TEST(LoadingPageText, ThePauseFillsMostOfTheBarAndTheLoadTheRestUpToNinetyPercent) {
    struct Case {
        float pause, progress;
        const char* text;
    };
    const Case cases[] = {{0.0f, 0.0f, "Loading  0%"},     {0.5f, 0.0f, "Loading  40%"},
                          {1.0f, 0.0f, "Loading  80%"},    {1.0f, 0.45f, "Loading  90%"},
                          {1.0f, 0.8999f, "Loading  99%"}, {1.0f, 0.9f, "Loading  100%"},
                          {1.0f, 1.0f, "Loading  100%"}};
    for (const Case& c : cases)
        EXPECT_EQ(LoadingPage::ProgressText(LoadingPage::Shown(c.pause, c.progress)), c.text)
            << c.pause << " " << c.progress;
    EXPECT_EQ(LoadingPage::Shown(1.0f, 0.9f), 1.0f);
}

TEST_F(LoadingScene, TheBuildListsTheLoadingAndThemeScenesByIndex) {
    SceneManager& sm = h->world().sceneManager();
    const char* names[] = {"LoadingScene", "City1", "Village1"};
    for (const char* n : names) EXPECT_GE(sm.BuildIndexOf(n), 0) << n;
    EXPECT_EQ(sm.SceneNameAt(sm.BuildIndexOf("LoadingScene")), "LoadingScene");
}

// The timed screen, the results screen and the readout in one small scene each.
constexpr const char* kTimedScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Bar", "components": [{"type": "RectTransform"},
      {"type": "Image", "imageType": "Filled", "fillAmount": 0}]},
    {"name": "Screen", "components": [{"type": "Loading",
      "FillImage": {"ref": "Canvas/Bar", "component": "Image"}}]}]}]})";

TEST_F(LoadingScene, TheTimedScreenFillsInTwoSecondsAndLoadsOnce) {
    h->setDt(0.25f);
    Loading::LevelToLoad = "Game";  // what the results screen's retry asks for; not built
    ASSERT_EQ(h->LoadScene(kTimedScene), "");
    auto* screen = h->Get<Loading>("Canvas/Screen");
    auto* bar = h->Get<Image>("Canvas/Bar");
    h->StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(screen->DummyStatus, 50.0f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    EXPECT_FALSE(screen->loading);
    h->StepSeconds(3.0f);  // full, and full it stays
    EXPECT_TRUE(screen->loading);
    EXPECT_FLOAT_EQ(screen->DummyStatus, 100.0f);
    EXPECT_EQ(ErrorsMentioning("'Game'"), 1);
}

TEST_F(LoadingScene, TheTimedScreenLoadsItsSceneAtOnce) {
    Loading::LevelToLoad = "LoadingScene";
    ASSERT_EQ(h->LoadScene(kTimedScene), "");
    h->StepSeconds(1.9f);
    EXPECT_EQ(scene(), "Test");
    h->StepSeconds(0.2f);
    EXPECT_EQ(scene(), "LoadingScene");
}

TEST(LoadingDefaults, TheTimedScreenStartsWithTheMenu) { EXPECT_EQ(Loading::LevelToLoad, "Menu"); }

constexpr const char* kResultsScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"},
    {"type": "Results", "LCPanel": {"ref": "Canvas/LC"}, "LFPanel": {"ref": "Canvas/LF"},
     "RewardMoney": [100, 200],
     "TotalText": {"ref": "Canvas/LC/Total", "component": "Text"}}],
   "children": [
    {"name": "LC", "active": false, "children": [
      {"name": "Total", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "-"}]}]},
    {"name": "LF", "active": false}]}]})";

TEST_F(LoadingScene, TheResultsScreenShowsTheSuccessPanelWithTheCoinTotal) {
    h->prefs().SetInt("TotalMoney", 1250);
    ASSERT_EQ(h->LoadScene(kResultsScene), "");
    h->Step();
    EXPECT_TRUE(h->Get("Canvas/LC")->activeSelf());
    EXPECT_FALSE(h->Get("Canvas/LF")->activeSelf());
    EXPECT_EQ(h->Get<Text>("Canvas/LC/Total")->text(), "1250");
    EXPECT_TRUE(h->Logged("LevelCompleted"));
    auto* results = h->Get<Results>("Canvas");
    EXPECT_TRUE(results->IsInvoking("showAd"));
    h->StepSeconds(0.25f);
    EXPECT_FALSE(results->IsInvoking("showAd"));
}

// Every way out of the results screen passes through the loading scene: "Retry" to the
// level on show, "Next" to the level page and "Home" to the main page of the front end
// the run shows.
TEST_F(LoadingScene, TheResultsButtonsGoThroughTheLoadingSceneToTheirScenes) {
    struct Case {
        const char* method;
        FrontEndKind frontEnd;
        const char* wanted;
        Menu startPage;
    };
    const Case cases[] = {
        {"Retry", FrontEndKind::PageList, "Test", Menu::Store},
        {"Next", FrontEndKind::PageList, "Menu", Menu::LevelSelection},
        {"Home", FrontEndKind::PageList, "Menu", Menu::MainMenu},
        {"Retry", FrontEndKind::StateDriven, "Test", Menu::Store},
        {"Next", FrontEndKind::StateDriven, "LevelSelection", Menu::LevelSelection},
        {"Home", FrontEndKind::StateDriven, "MenuScene", Menu::MainMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + FrontEnd::Name(c.frontEnd));
        FrontEnd::set(c.frontEnd);
        MenuManager::DefaultMenu = Menu::Store;
        StaticVAriables::_SceneToLoad = "Elsewhere";
        ASSERT_EQ(h->LoadScene(kResultsScene), "");
        h->Step();
        ASSERT_TRUE(h->Get<Results>("Canvas")->CallMethod(c.method));
        h->Step();
        EXPECT_EQ(scene(), "LoadingScene");
        EXPECT_EQ(StaticVAriables::_SceneToLoad, c.wanted);
        EXPECT_EQ(MenuManager::DefaultMenu, c.startPage);
    }
}

TEST_F(LoadingScene, TheReadoutCountsTheFramesOfEachSecond) {
    h->setDt(0.25f);
    ASSERT_EQ(h->LoadScene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Fps", "components": [{"type": "RectTransform"}, {"type": "Text"},
        {"type": "FPS_count", "mText_fpsDisplay": {"ref": "Canvas/Fps", "component": "Text"}}]}]}]})"),
              "");
    auto* text = h->Get<Text>("Canvas/Fps");
    h->Step();
    EXPECT_EQ(text->text(), "FPS: 1");  // the first window is empty
    h->Step(3);
    EXPECT_EQ(text->text(), "FPS: 1");
    h->Step();
    EXPECT_EQ(text->text(), "FPS: 4");
    EXPECT_EQ(h->Get<FPS_count>("Canvas/Fps")->frames, 0);
}

}  // namespace
}  // namespace sr::test
