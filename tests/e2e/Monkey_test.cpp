// A monkey plays every scene of the game: random taps anywhere, presses of whatever
// buttons are up, random keys, the back key, and random driving, with the progress
// rules checked after every frame:
//   - the coin balance (stored and as the game reads it) is never negative;
//   - no level and no bus that was open is ever locked again;
//   - the game is never stuck: within a short while something a press can reach is up
//     or the level is in play;
//   - a page's game or menu state has its page on screen, give or take a moment (a
//     state whose page has gone takes no press ever again).
// The run is short here; SR_MONKEY_SECONDS sets the game time per scene for a long run,
// SR_MONKEY_SEED the monkey's seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "gameplay/Coins.h"
#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "menus/statedriven/LevelSelectionHandler.h"
#include "menus/statedriven/MenuHAndler.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiDump.h"
#include "platform/vehicle/DriverInputHub.h"
#include "support/Harness.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

constexpr float kDt = 1.0f / 30.0f;
// Longest stretch of game time with nothing to press and the level not in play.
constexpr float kMaxStuckSeconds = 20.0f;
// Longest stretch with a page's state up and its page gone.
constexpr float kMaxPageGoneSeconds = 2.0f;

float SecondsPerScene() {
    const char* s = std::getenv("SR_MONKEY_SECONDS");
    const float v = s ? std::strtof(s, nullptr) : 0.0f;
    return v > 0.0f ? v : 60.0f;
}

uint64_t Seed() {
    const char* s = std::getenv("SR_MONKEY_SEED");
    return s && *s ? std::strtoull(s, nullptr, 10) : 1234;
}

// The page a state belongs to, when the scene has the handler that opens it.
GameObject* PageOfState() {
    if (UI_handlerScript* hud = UI_handlerScript::Instance.get()) {
        switch (StaticVAriables::mGameState) {
            case eGAME_STATE::Instruction:
                return hud->go_instruction.get();
            case eGAME_STATE::Pause:
                return hud->_goPause.get();
            case eGAME_STATE::LevelFailed:
                return hud->_goLevelfailed.get();
            case eGAME_STATE::LevelComplete:
                return hud->go_Levelcompleted.get();
            default:
                break;
        }
    }
    if (MenuHAndler* menu = MenuHAndler::Instance.get()) {
        if (StaticVAriables::mMenuState == eMENU_STATE::Menu) return menu->_goMenuPage.get();
        if (StaticVAriables::mMenuState == eMENU_STATE::Settings) return menu->_goSettings.get();
    }
    if (LevelSelectionHandler* sel = LevelSelectionHandler::Instance.get()) {
        if (StaticVAriables::mMenuState == eMENU_STATE::LevelSelection)
            return sel->_goLevelSelction.get();
        if (StaticVAriables::mMenuState == eMENU_STATE::CarSelection)
            return sel->_goCarSElection.get();
    }
    return nullptr;
}

struct Progress {
    int levels = 0;
    std::vector<bool> buses = std::vector<bool>(11, false);  // "CarUnlocked1".."10"
    std::vector<bool> states = std::vector<bool>(6, false);  // "c1".."c5" unlocked
};

class Monkey {
  public:
    Monkey(Harness& h, uint64_t seed) : h_(h), rng_(seed) {}

    // Plays `seconds` of game time from the scene running now, restarting at `scene` (a
    // random level of it) whenever the run ends up where nothing more can happen.
    void Play(const std::string& scene, float seconds) {
        Start(scene);
        const int frames = static_cast<int>(seconds / kDt);
        for (int f = 0; f < frames && !::testing::Test::HasFatalFailure(); ++f) {
            Act();
            h_.Step();
            ++frames_;
            if (h_.world().activeScene().name() == "LoadingScene" &&
                h_.world().sceneManager().SceneExists(StaticVAriables::_SceneToLoad)) {
                // Tests parse the next scene at once, so the loading screen ends within a
                // few seconds of game time.
                const std::string next = StaticVAriables::_SceneToLoad;
                ASSERT_TRUE(h_.StepUntil(
                    [&] { return h_.world().activeScene().name() != "LoadingScene"; }, 120.0f))
                    << "the loading screen never opened " << next;
                stuckFor_ = 0.0f;
            }
            Check();
            // The loading screen sent to a scene the game does not have yet (the menus):
            // nothing more can happen there, so start again.
            if (stuckFor_ > kMaxStuckSeconds * 0.5f && !Pressable() &&
                !h_.world().sceneManager().SceneExists(StaticVAriables::_SceneToLoad))
                Start(scene);
        }
    }

    long frames() const { return frames_; }
    long presses() const { return presses_; }
    int restarts() const { return restarts_; }

  private:
    void Start(const std::string& scene) {
        ++restarts_;
        Prefs::SetInt(PrefKeys::SelectedLevel, Pick(1, 25));
        Prefs::SetInt(PrefKeys::SelectedCar, Pick(1, 10));
        // Whoever opens the loading screen names the scene it is to load.
        static const char* const kLevelScenes[] = {"City1", "Village1"};
        StaticVAriables::_SceneToLoad = kLevelScenes[Pick(0, 1)];
        ASSERT_EQ(h_.LoadSceneByName(scene), "") << scene;
        stuckFor_ = 0.0f;
        pageGoneFor_ = 0.0f;
        pressableUntil_ = 0;
    }

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    std::vector<Button*> LiveButtons() {
        std::vector<Button*> out;
        for (Button* b : h_.world().FindObjectsOfType<Button>())
            if (b->isActiveAndEnabled() && b->interactable()) out.push_back(b);
        return out;
    }
    // Whether a finger can reach a live button: one not covered by something else that
    // takes touches. Looked at twice a second, which is plenty for a 20 s limit.
    bool Pressable() {
        if (frames_ < pressableUntil_) return pressable_;
        pressableUntil_ = frames_ + 15;
        pressable_ = false;
        for (Button* b : LiveButtons()) {
            Vector2 centre;
            std::string covered;
            if (ui::LocatePress(h_.world(), b->gameObject()->path(), centre, covered).empty() &&
                covered.empty()) {
                pressable_ = true;
                break;
            }
        }
        return pressable_;
    }

    void Act() {
        InputSystem& in = h_.world().system<InputSystem>();
        for (KeyCode k : held_) in.KeyUp(k);
        held_.clear();
        if (Chance(0.08)) {  // a press of whatever is up
            std::vector<Button*> live = LiveButtons();
            if (!live.empty()) {
                Button* b = live[static_cast<size_t>(Pick(0, static_cast<int>(live.size()) - 1))];
                if (test::Press(h_.world(), b->gameObject()->path())) ++presses_;
            }
        }
        if (Chance(0.05)) {  // a tap anywhere
            Vector2 at(static_cast<float>(Pick(0, 1280)), static_cast<float>(Pick(0, 720)));
            in.MouseButton(0, true, at);
            in.MouseButton(0, false, at);
        }
        if (Chance(0.01)) Hold(KeyCode::Escape);  // the back key
        if (Chance(0.05)) {
            static const KeyCode keys[] = {
                KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                KeyCode::Space,   KeyCode::W,         KeyCode::A,         KeyCode::S,
                KeyCode::D,       KeyCode::Return};
            Hold(keys[Pick(0, static_cast<int>(std::size(keys)) - 1)]);
        }
        if (Chance(0.03)) {  // a new way of driving for a while
            DriverInput d;
            d.steer = std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng_);
            d.throttle = std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
            d.brake = Chance(0.2) ? 1.0f : 0.0f;
            d.handbrake = Chance(0.05);
            d.gear = Chance(0.2) ? DriveGear::Reverse : DriveGear::Drive;
            h_.world().system<DriverInputHub>().Set("monkey", d);
        }
    }

    void Hold(KeyCode k) {
        h_.world().system<InputSystem>().KeyDown(k);
        held_.push_back(k);
    }

    void Check() {
        const int stored = Prefs::GetInt(PrefKeys::TotalMoney);
        ASSERT_GE(stored, 0) << "frame " << frames_;
        ASSERT_GE(Coins::Balance(), 0);
        const int levels = Prefs::GetInt(PrefKeys::LevelsUnlocked);
        ASSERT_GE(levels, seen_.levels) << "a level was locked again at frame " << frames_;
        seen_.levels = levels;
        for (int b = 1; b <= 10; ++b) {
            const bool open = Prefs::GetString(PrefKeys::CarUnlocked(b)) == PrefKeys::True;
            ASSERT_TRUE(open || !seen_.buses[static_cast<size_t>(b)]) << "bus " << b;
            seen_.buses[static_cast<size_t>(b)] = open;
        }
        for (int b = 1; b <= 5; ++b) {
            const bool open = Prefs::GetString(PrefKeys::CarLockState(b)) == "Unlock";
            ASSERT_TRUE(open || !seen_.states[static_cast<size_t>(b)]) << "bus state " << b;
            seen_.states[static_cast<size_t>(b)] = open;
        }
        const int state = static_cast<int>(StaticVAriables::mGameState);
        ASSERT_TRUE(state >= 0 && state <= 16) << state;
        // A press may take a page away a moment before its state goes (the main menu's
        // "Settings" closes it a second before the settings page takes over).
        GameObject* page = PageOfState();
        if (page && !page->activeInHierarchy())
            pageGoneFor_ += Time::unscaledDeltaTime();
        else
            pageGoneFor_ = 0.0f;
        ASSERT_LE(pageGoneFor_, kMaxPageGoneSeconds)
            << "game state " << state << ", menu state "
            << static_cast<int>(StaticVAriables::mMenuState) << " in "
            << h_.world().activeScene().name() << " without its page "
            << (page ? page->path() : std::string()) << " at frame " << frames_;
        if (StaticVAriables::mGameState == eGAME_STATE::GamePlay || Pressable())
            stuckFor_ = 0.0f;
        else
            stuckFor_ += Time::unscaledDeltaTime();
        if (stuckFor_ > kMaxStuckSeconds) {
            std::string shown;  // what is up, to say where the game is stuck
            for (GameObject* go : h_.world().AllObjects())
                if (go->activeInHierarchy() && go->transform()->parent() &&
                    !go->transform()->parent()->parent() &&
                    go->transform()->parent()->gameObject()->name() == "HUD")
                    shown += " " + go->name();
            FAIL() << "nothing to press and no play in " << h_.world().activeScene().name()
                   << ", game state " << state << ", time scale " << Time::timeScale() << ", frame "
                   << frames_ << ", HUD shows:" << shown;
        }
    }

    Harness& h_;
    std::mt19937_64 rng_;
    std::vector<KeyCode> held_;
    Progress seen_;
    float stuckFor_ = 0.0f;
    float pageGoneFor_ = 0.0f;
    long frames_ = 0, presses_ = 0;
    long pressableUntil_ = 0;
    bool pressable_ = false;
    int restarts_ = 0;
};

class MonkeyRun : public ::testing::TestWithParam<const char*> {};

TEST_P(MonkeyRun, KeepsProgressAndNeverGetsStuck) {
    HarnessOptions o;
    o.dt = kDt;
    o.seed = 7;
    Harness h(o);
    if (h.world().sceneManager().BuildIndexOf(GetParam()) < 0 &&
        !h.world().sceneManager().SceneExists(GetParam()))
        GTEST_SKIP() << GetParam() << " is not part of the game yet";
    Monkey m(h, Seed());
    m.Play(GetParam(), SecondsPerScene());
    RecordProperty("Frames", static_cast<int>(m.frames()));
    RecordProperty("Presses", static_cast<int>(m.presses()));
    RecordProperty("Restarts", m.restarts());
}

// Every scene the game has: the build's list and the menus to come.
INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyRun,
                         ::testing::Values("Demo", "LoadingScene", "City1", "Village1", "Menu",
                                           "MenuScene", "LevelSelection"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
}  // namespace sr::test
