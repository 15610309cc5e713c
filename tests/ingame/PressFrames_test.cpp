// How many frames a press takes from the player's finger to the HUD's handler, through
// the whole input path (window events, input, pointer events, the button, the handler).
// The handler runs in the frame that first sees the finger lift; only what the game
// schedules itself ("no delay": on a following frame) comes a frame later.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <tuple>

#include "HudTestSupport.h"
#include "gameplay/StaticVAriables.h"
#include "platform/backends/SdlInput.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiDump.h"

namespace sr::test {
namespace {

using GS = eGAME_STATE;
constexpr const char* kPause = "HUD/HUDbuttons/Pause";

// One way a player's press reaches the game: what it sends before a frame when the
// finger goes down, and when it lifts.
struct PressPath {
    const char* name;
    std::function<void(SdlInput&, InputSystem&, const Vector2&at)> down, up;
};

void PrintTo(const PressPath& p, std::ostream* os) { *os << p.name; }

SDL_Event Mouse(Uint32 type, const Vector2& at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(static_cast<float>(Screen::height()) - at.y);
    return e;
}

SDL_Event Finger(Uint32 type, const Vector2& at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 5;
    e.tfinger.x = at.x / static_cast<float>(Screen::width());
    e.tfinger.y = 1.0f - at.y / static_cast<float>(Screen::height());
    return e;
}

const PressPath kPaths[] = {
    {"Mouse",
     [](SdlInput& s, InputSystem&, const Vector2& at) { s.Handle(Mouse(SDL_MOUSEBUTTONDOWN, at)); },
     [](SdlInput& s, InputSystem&, const Vector2& at) { s.Handle(Mouse(SDL_MOUSEBUTTONUP, at)); }},
    {"Finger",
     [](SdlInput& s, InputSystem&, const Vector2& at) { s.Handle(Finger(SDL_FINGERDOWN, at)); },
     [](SdlInput& s, InputSystem&, const Vector2& at) { s.Handle(Finger(SDL_FINGERUP, at)); }},
    {"ScriptedTouch",
     [](SdlInput&, InputSystem& in, const Vector2& at) {
         ASSERT_TRUE(
             in.LoadScriptJson(nlohmann::json::array({{{"frame", 0}, {"touchDown", {at.x, at.y}}},
                                                      {{"frame", 1}, {"touchUp", {at.x, at.y}}}})));
     },
     [](SdlInput&, InputSystem&, const Vector2&) {}},
};

// A real button and its handler, and whether the handler has run (each takes its state
// to None at once).
struct PressTarget {
    const char* name;
    bool menu;  // the state-driven menu's main page on the game's data, else a level
    const char* button;
    bool (*handled)();
};

void PrintTo(const PressTarget& t, std::ostream* os) { *os << t.name; }

const PressTarget kTargets[] = {
    {"HudPause", false, kPause, [] { return StaticVAriables::mGameState == GS::None; }},
    {"MenuPlay", true, "MenuCanvas/MenuPage/Play",
     [] { return StaticVAriables::mMenuState == eMENU_STATE::None; }},
};

class PressFrames : public HudTest,
                    public ::testing::WithParamInterface<std::tuple<PressTarget, PressPath>> {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        if (target().menu) {
            h = std::make_unique<Harness>();
            ASSERT_EQ(h->LoadSceneByName("MenuScene"), "");
            h->StepSeconds(1.5f);  // the page has grown in: its buttons can be seen
            ASSERT_EQ(StaticVAriables::mMenuState, eMENU_STATE::Menu);
        } else {
            BootIntoPlay({.level = 21});
        }
        ASSERT_FALSE(target().handled());
        std::string warning;
        ASSERT_EQ(ui::LocatePress(h->world(), target().button, at, warning), "");
        ASSERT_EQ(warning, "");
        sdl = std::make_unique<SdlInput>(in());
    }
    const PressTarget& target() const { return std::get<0>(GetParam()); }
    const PressPath& path() const { return std::get<1>(GetParam()); }
    InputSystem& in() { return h->world().system<InputSystem>(); }
    Vector2 at;
    std::unique_ptr<SdlInput> sdl;
};

TEST_P(PressFrames, TheHandlerRunsInTheFrameThatSeesTheFingerLift) {
    path().down(*sdl, in(), at);
    h->Step();  // the finger is down on the button
    EXPECT_FALSE(target().handled()) << "a press acts on release";
    path().up(*sdl, in(), at);
    h->Step();
    EXPECT_TRUE(target().handled()) << "the handler did not run this frame";
}

INSTANTIATE_TEST_SUITE_P(Paths, PressFrames,
                         ::testing::Combine(::testing::ValuesIn(kTargets),
                                            ::testing::ValuesIn(kPaths)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_" +
                                    std::get<1>(row.param).name;
                         });

// The pause page's own step is scheduled with no delay, so it shows one frame after the
// handler ran.
TEST_F(HudTest, ThePausePageShowsTheFrameAfterThePress) {
    BootIntoPlay({.level = 21});
    ASSERT_TRUE(Press(kPause));
    EXPECT_EQ(StaticVAriables::mGameState, GS::None);
    EXPECT_FALSE(Active("HUD/PausePage"));
    h->Step();
    EXPECT_TRUE(Active("HUD/PausePage")) << "the pause step runs on the following frame";
}

// A tap quicker than a frame (down and up between two frames) still gives the finger
// a frame down, so whatever reads touches sees it begin; the handler runs the frame after.
TEST_F(HudTest, ATapWithinOneFrameReachesTheHandlerOnTheSecondFrame) {
    BootIntoPlay({.level = 21});
    Vector2 at;
    std::string warning;
    ASSERT_EQ(ui::LocatePress(h->world(), kPause, at, warning), "");
    SdlInput sdl(h->world().system<InputSystem>());
    sdl.Handle(Finger(SDL_FINGERDOWN, at));
    sdl.Handle(Finger(SDL_FINGERUP, at));
    h->Step();
    EXPECT_EQ(StaticVAriables::mGameState, GS::GamePlay);
    h->Step();
    EXPECT_EQ(StaticVAriables::mGameState, GS::None);
}

// The script's own "press" is a touch down on one frame and up on the next.
TEST_F(HudTest, AScriptedPressReachesTheHandlerOnItsSecondFrame) {
    BootIntoPlay({.level = 21});
    ASSERT_TRUE(h->world().system<InputSystem>().LoadScriptJson(
        nlohmann::json::parse(R"([{"frame": 0, "press": "HUD/HUDbuttons/Pause"}])")));
    h->Step();
    EXPECT_EQ(StaticVAriables::mGameState, GS::GamePlay);
    h->Step();
    EXPECT_EQ(StaticVAriables::mGameState, GS::None);
}

}  // namespace
}  // namespace sr::test
