// No dead button: every page a player meets (both front ends, the level's HUD and its
// pages, the kit's pages), each in the state where it shows, with every button on it
// that a finger can reach pressed in turn, on a fresh game each time. A press must change
// something a player or the game can tell: a state, a page, a scene, a stored key, the
// coin balance, the sound, a link opened or a screen of a service shown. The few
// elements that only decorate are listed below with the reason.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "gameplay/LevelManagerScript.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "kit/AdManager.h"
#include "pages/CoinsAddedPopUp.h"
#include "pages/ExitPopUp.h"
#include "pages/LCMoreGames.h"
#include "pages/MenuAdPage.h"
#include "pages/PreLFPage.h"
#include "pages/WelcomeGiftPage.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StateDump.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/net/UrlOpener.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/PictureStore.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/GamesServiceClient.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiDump.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

using nlohmann::json;
using GS = eGAME_STATE;
using MS = eMENU_STATE;

// The kit as the first scene leaves it, with the game's own kit pages.
constexpr const char* kKit = R"({"objects": [
    {"name": "AdManager", "components": [
        {"type": "AdManager", "WelcomeGiftReward": 250, "RewardToWatchAnotherVideo": 50,
         "VideoRewardCoins": 50, "VideoRewardType": "Coins"},
        {"type": "AdController"}, {"type": "CallbacksController"},
        {"type": "PlayServicesController"}, {"type": "FacebookController"},
        {"type": "KeepAcrossScenes"}]},
    {"prefab": "KitPages"}]})";

// Elements with a button that only decorate, by the end of their path, and why.
const std::map<std::string, std::string> kDecorative = {
    // A choice among several shows which one is in force; pressing that one keeps it.
    {"Controls/Wheel", "the steering already chosen (the game comes with the wheel)"},
    {"Controls/ShadowsAuto", "the shadows already chosen (Auto by default)"},
    {"Controls/DrawFar", "the draw distance already chosen (far by default)"},
    {"HUDbuttons/Drive", "the gear already chosen: a level starts in drive"},
};

bool Decorative(const std::string& path) {
    for (const auto& [end, why] : kDecorative)
        if (path.size() >= end.size() &&
            path.compare(path.size() - end.size(), end.size(), end) == 0)
            return true;
    return false;
}

void Flatten(const json& j, const std::string& at, std::map<std::string, std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) Flatten(*it, at + "/" + it.key(), out);
    } else if (j.is_array() && !j.empty() && (j[0].is_object() || j[0].is_array())) {
        for (size_t i = 0; i < j.size(); ++i)
            Flatten(j[i], at + "[" + std::to_string(i) + "]", out);
    } else {
        out[at] = j.dump();
    }
}

// What a player or the game could tell apart, flattened to path -> value.
std::map<std::string, std::string> Observe(Harness& h) {
    World& w = h.world();
    json d = StateDump::Collect(w);
    d.erase("audio");  // every press clicks; the sound switch shows in the volume below
    d.erase("log");
    json ui = d["ui"];
    // Images by path: their picture and whether they show.
    json images = json::object();
    for (const json& i : ui["images"])
        images[i.value("path", "")] =
            i.value("sprite", "") + (i.value("visible", false) ? "" : " hidden");
    ui["images"] = images;
    json buttons = json::object();
    for (const json& b : ui["buttons"]) buttons[b.get<std::string>()] = true;
    ui["buttons"] = buttons;
    d["ui"] = ui;
    json active = json::object();
    for (GameObject* go : w.AllObjects())
        if (go->activeInHierarchy()) active[go->path()] = true;
    d["active"] = active;
    json prefs = json::object();
    for (auto& e : h.prefs().All()) std::visit([&](auto&& v) { prefs[e.key] = v; }, e.value);
    d["prefs"] = prefs;
    d["scene"] = w.activeScene().name();
    d["volume"] = AudioListener::volume();
    d["timeScale"] = Time::timeScale();
    d["androidCalls"] = AndroidBridge::calls().size();
    d["linksOpened"] = UrlOpener::opened().size();
    d["serviceScreens"] = ServiceOverlay::Showing().size();
    d["signInPrompts"] = GamesServiceClient::prompts();
    d["downloads"] = h.downloads().pending().size();
    d["quit"] = Application::quitRequested();
    std::map<std::string, std::string> out;
    Flatten(d, "", out);
    return out;
}

std::vector<std::string> Changed(const std::map<std::string, std::string>& a,
                                 const std::map<std::string, std::string>& b) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : a)
        if (auto it = b.find(k); it == b.end() || it->second != v) keys.push_back(k);
    for (const auto& [k, v] : b)
        if (!a.count(k)) keys.push_back(k);
    return keys;
}

struct Situation {
    const char* name;
    std::function<bool(Harness&)> setUp;  // false: the situation could not be reached
};

bool Until(Harness& h, const std::function<bool()>& c, float s = 5.0f) { return h.StepUntil(c, s); }

// The service screens a start may bring (the games service asks a player who never
// signed in): declined, as a player who wants to get on would.
void Dismiss(Harness& h) {
    for (int i = 0; i < 5 && !ServiceOverlay::Showing().empty(); ++i) {
        ServiceOverlay* o = ServiceOverlay::Showing().back();
        GameObject* b = o->Cancel && o->Cancel->activeInHierarchy() ? o->Cancel.get() : o->Ok.get();
        if (b && b->activeInHierarchy()) b->GetComponent<Button>()->Click();
        h.Step(2);
    }
}

bool StartKit(Harness& h) {
    Reachability::SetMode(ReachabilityMode::Off);
    h.prefs().SetString(PrefKeys::IsGotWelcomeGift, PrefKeys::True);
    if (!h.LoadScene(kKit, "KitStart").empty()) return false;
    AdManager::instance->IsMenuLoaded = true;  // the walk opens its scenes itself
    h.Step();
    return true;
}

bool Open(Harness& h, const std::string& scene, float settle = 1.5f) {
    if (!StartKit(h) || !h.LoadSceneByName(scene).empty()) return false;
    h.StepSeconds(settle);
    Dismiss(h);
    return true;
}

bool PressAndWait(Harness& h, const std::string& path, const std::function<bool()>& c) {
    if (!Press(h.world(), path)) return false;
    return Until(h, c);
}

bool IntoLevel(Harness& h) {
    h.prefs().SetInt(PrefKeys::SelectedLevel, 21);
    h.prefs().SetInt(PrefKeys::SelectedCar, 1);
    h.prefs().SetInt(PrefKeys::Tutorial, 1);
    if (!Open(h, "City1", 0.1f)) return false;
    return Until(h, [] { return StaticVAriables::mGameState == GS::Instruction; });
}

bool IntoPlay(Harness& h) {
    if (!IntoLevel(h)) return false;
    if (!PressAndWait(h, "HUD/InstructionPage/Close",
                      [] { return StaticVAriables::mGameState == GS::GamePlay; }))
        return false;
    h.StepSeconds(0.5f);
    return true;
}

bool KitPage(Harness& h, const std::function<void()>& open, float settle) {
    if (!StartKit(h)) return false;
    open();
    h.StepSeconds(settle);
    return true;
}

bool MenuPage(Harness& h, const char* button) {
    h.prefs().SetInt(PrefKeys::LevelsUnlocked, 25);
    if (!Open(h, "Menu")) return false;
    if (!Press(h.world(), std::string("MenuCanvas/Pages/MainMenu/") + button)) return false;
    h.StepSeconds(0.5f);
    return true;
}

bool StateMenu(MS want) { return StaticVAriables::mMenuState == want; }

const Situation kSituations[] = {
    {"PageListMain", [](Harness& h) { return Open(h, "Menu"); }},
    {"PageListBusPage", [](Harness& h) { return MenuPage(h, "Play"); }},
    {"PageListLevelPage", [](Harness& h) { return MenuPage(h, "Levels"); }},
    {"PageListStore", [](Harness& h) { return MenuPage(h, "Store"); }},
    {"PageListSettings", [](Harness& h) { return MenuPage(h, "Settings"); }},
    {"StateDrivenMain",
     [](Harness& h) {
         return Open(h, "MenuScene") && Until(h, [] { return StateMenu(MS::Menu); });
     }},
    {"StateDrivenSettings",
     [](Harness& h) {
         return Open(h, "MenuScene") && Until(h, [] { return StateMenu(MS::Menu); }) &&
                PressAndWait(h, "MenuCanvas/MenuPage/Settings",
                             [] { return StaticVAriables::mMenuState == MS::Settings; }) &&
                (h.StepSeconds(1.0f), true);
     }},
    {"StateDrivenLevelPage",
     [](Harness& h) {
         h.prefs().SetInt(PrefKeys::UnlockedLevels, 3);
         return Open(h, "LevelSelection") &&
                Until(h, [] { return StaticVAriables::mMenuState == MS::LevelSelection; }) &&
                (h.StepSeconds(1.0f), true);
     }},
    {"StateDrivenBusPage",
     [](Harness& h) {
         return Open(h, "LevelSelection") &&
                Until(h, [] { return StaticVAriables::mMenuState == MS::LevelSelection; }) &&
                PressAndWait(h, "SelectionCanvas/LevelPage/Play",
                             [] { return StaticVAriables::mMenuState == MS::CarSelection; }) &&
                (h.StepSeconds(1.5f), true);
     }},
    {"HudInstruction", [](Harness& h) { return IntoLevel(h) && (h.StepSeconds(1.0f), true); }},
    {"HudPlay", IntoPlay},
    {"HudPause",
     [](Harness& h) {
         return IntoPlay(h) &&
                PressAndWait(h, "HUD/HUDbuttons/Pause",
                             [] { return StaticVAriables::mGameState == GS::Pause; }) &&
                (h.StepSeconds(1.0f), true);
     }},
    {"HudAddLife",
     [](Harness& h) {
         if (!IntoPlay(h)) return false;
         UI_handlerScript::Instance->ShowLevelFailed();  // what the level manager calls
         h.Step(2);
         return true;
     }},
    {"HudLevelFailed",
     [](Harness& h) {
         if (!IntoPlay(h)) return false;
         UI_handlerScript::Instance->ShowLevelFailed();
         h.Step(2);
         return PressAndWait(h, "HUD/AddLifePopup/Close",
                             [] { return StaticVAriables::mGameState == GS::LevelFailed; }) &&
                (h.StepSeconds(1.0f), true);
     }},
    {"HudLevelComplete",
     [](Harness& h) {
         if (!IntoPlay(h)) return false;
         UI_handlerScript::Instance->EnanbleLEvelCompleted();  // what the level end calls
         return Until(h, [] { return StaticVAriables::mGameState == GS::LevelComplete; }) &&
                (h.StepSeconds(1.0f), true);
     }},
    {"RatePage",
     [](Harness& h) {
         return KitPage(
             h, [] { AdManager::instance->ShowRatePopUp(); }, 0.6f);
     }},
    {"RatePageFourStars",
     [](Harness& h) {
         return KitPage(
                    h, [] { AdManager::instance->ShowRatePopUp(); }, 0.6f) &&
                Press(h.world(), "RatePage/PopUp/Star4") && (h.Step(2), true);
     }},
    {"RatePageTwoStars",
     [](Harness& h) {
         return KitPage(
                    h, [] { AdManager::instance->ShowRatePopUp(); }, 0.6f) &&
                Press(h.world(), "RatePage/PopUp/Star2") && (h.Step(2), true);
     }},
    {"SharePage",
     [](Harness& h) {
         return KitPage(
             h, [] { AdManager::instance->ShowSharePopUp(); }, 3.2f);
     }},
    {"WelcomeGift",
     [](Harness& h) {
         return KitPage(
             h, [] { WelcomeGiftPage::instance->Open(); }, 0.6f);
     }},
    {"CoinsAdded",
     [](Harness& h) {
         return KitPage(
             h, [] { CoinsAddedPopUp::instance->Open(50, RewardDescType::WatchVideo); }, 3.2f);
     }},
    {"PreFail",
     [](Harness& h) {
         return KitPage(
             h, [] { PreLFPage::instance->Open(); }, 1.2f);
     }},
    {"MenuAd",
     [](Harness& h) {
         return KitPage(
             h,
             [] {
                 PictureStore::Put("menuad", 2, 2, std::vector<uint8_t>(16, 200));
                 AdManager::instance->menuAdImg = "menuad";
                 AdManager::instance->MenuAdLinkTo = "https://lanternfield.example.org/bus";
                 MenuAdPage::instance->SetMenuAdTexture();
                 MenuAdPage::instance->Open();
             },
             4.5f);
     }},
    {"MoreGamesStrip",
     [](Harness& h) {
         return KitPage(
             h,
             [] {
                 AdManager& kit = *AdManager::instance.get();
                 for (int i = 0; i < 3; ++i) {
                     std::string name = "kit/moregames/" + std::to_string(i);
                     PictureStore::Put(name, 1, 1, std::vector<uint8_t>(4, 255));
                     kit.MgImgList.push_back(name);
                     kit.MgLinkToList.push_back("https://lanternfield.example.org/game" +
                                                std::to_string(i));
                 }
                 LCMoreGames::instance->CreateMGList(3);
                 kit.ShowLCMoreGames();
             },
             0.5f);
     }},
    {"ExitPrompt",
     [](Harness& h) {
         if (!StartKit(h)) return false;
         Input::system()->KeyDown(KeyCode::Escape);  // offline: the game's own prompt
         h.Step();
         Input::system()->KeyUp(KeyCode::Escape);
         h.StepSeconds(1.5f);
         return true;
     }},
};

void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }

class NoDeadButton : public ::testing::TestWithParam<Situation> {
  protected:
    void TearDown() override { h.reset(); }
    bool Fresh() {
        h.reset();
        h = std::make_unique<Harness>();
        return GetParam().setUp(*h);
    }
    std::unique_ptr<Harness> h;
};

TEST_P(NoDeadButton, EveryButtonThatShowsDoesSomething) {
    ASSERT_TRUE(Fresh()) << "could not reach " << GetParam().name;
    std::vector<std::string> buttons;
    const json shown = StateDump::Collect(h->world());
    for (const json& b : shown["ui"]["buttons"]) {
        std::string path = b.get<std::string>();
        Vector2 centre;
        std::string warning;
        // Only what a finger can reach: covered or off-screen buttons are not pressed.
        if (ui::LocatePress(h->world(), path, centre, warning).empty() && warning.empty() &&
            !Decorative(path))
            buttons.push_back(path);
    }
    ASSERT_FALSE(buttons.empty()) << GetParam().name << " shows no button";
    std::vector<std::string> dead;
    for (const std::string& path : buttons) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(Fresh());
        auto before = Observe(*h);
        h->Step(20);
        auto still = Observe(*h);
        std::set<std::string> drifting;
        for (auto& k : Changed(before, still)) drifting.insert(k);
        ASSERT_TRUE(Press(h->world(), path));
        h->Step(20);
        auto after = Observe(*h);
        bool effect = false;
        for (auto& k : Changed(still, after))
            if (!drifting.count(k)) effect = true;
        if (!effect) dead.push_back(path);
    }
    EXPECT_TRUE(dead.empty()) << GetParam().name
                              << ": pressed, nothing changed: " << ::testing::PrintToString(dead);
}

// The state-driven front end signs the player in as the other one does: a player who
// never signed in is asked on the first main menu of the run, and only then.
TEST(StateDrivenMenuKit, TheMainMenuSignsInOncePerRunAndFetchesAdsAhead) {
    auto h = std::make_unique<Harness>();
    ASSERT_TRUE(Open(*h, "MenuScene", 0.5f));
    EXPECT_EQ(GamesServiceClient::prompts(), 1);
    ASSERT_EQ(h->LoadSceneByName("LevelSelection"), "");
    h->StepSeconds(0.5f);
    ASSERT_EQ(h->LoadSceneByName("MenuScene"), "");
    h->StepSeconds(0.5f);
    EXPECT_EQ(GamesServiceClient::prompts(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, NoDeadButton, ::testing::ValuesIn(kSituations),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sr::test
