// How many frames a press takes from the player's finger to the HUD's handler, through
// the whole input path (window events, input, pointer events, the button, the handler).
// The handler runs in the frame that first sees the finger lift; only what the game
// schedules itself ("no delay": on a following frame) comes a frame later.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "HudTestSupport.h"
#include "core/StaticVAriables.h"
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

class PressFrames : public HudTest, public ::testing::WithParamInterface<PressPath> {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        BootIntoPlay({.level = 21});
        ASSERT_EQ(StaticVAriables::mGameState, GS::GamePlay);
        std::string warning;
        ASSERT_EQ(ui::LocatePress(h->world(), kPause, at, warning), "");
        ASSERT_EQ(warning, "");
        sdl = std::make_unique<SdlInput>(in());
    }
    InputSystem& in() { return h->world().system<InputSystem>(); }
    Vector2 at;
    std::unique_ptr<SdlInput> sdl;
};

// The press handler takes the state to None at once; the pause page's own step is
// scheduled with no delay, so it shows one frame later.
TEST_P(PressFrames, TheHandlerRunsInTheFrameThatSeesTheFingerLift) {
    GetParam().down(*sdl, in(), at);
    h->Step();  // the finger is down on the button
    EXPECT_EQ(StaticVAriables::mGameState, GS::GamePlay) << "a press acts on release";
    GetParam().up(*sdl, in(), at);
    h->Step();
    EXPECT_EQ(StaticVAriables::mGameState, GS::None) << "the handler did not run this frame";
    EXPECT_FALSE(Active("HUD/PausePage"));
    h->Step();
    EXPECT_TRUE(Active("HUD/PausePage")) << "the pause step runs on the following frame";
}

INSTANTIATE_TEST_SUITE_P(Paths, PressFrames, ::testing::ValuesIn(kPaths),
                         [](const auto& row) { return std::string(row.param.name); });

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
