// What the window's events become (no window needed: the events are made by hand).
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/backends/SdlInput.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

class SdlEvents : public EngineTest {
  protected:
    InputSystem& in() { return h->world().system<InputSystem>(); }
    void Send(const SDL_Event& e) {
        if (!sdl) sdl = std::make_unique<SdlInput>(in());
        sdl->Handle(e);
    }
    std::unique_ptr<SdlInput> sdl;
    void Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        Send(e);
    }
};

TEST_F(SdlEvents, KeysMapToKeyCodesAndTheBackKeyIsEscape) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    } cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_w, KeyCode::W},
        {SDLK_SPACE, KeyCode::Space},   {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_F11, KeyCode::F11},
        {SDLK_F12, KeyCode::F12},       {SDLK_7, KeyCode::Alpha7}};
    for (auto& c : cases) {
        Key(SDL_KEYDOWN, c.sym);
        h->Step();
        EXPECT_TRUE(in().GetKeyDown(c.key)) << EnumName(c.key);
        Key(SDL_KEYDOWN, c.sym, 1);  // auto-repeat is no new press
        h->Step();
        EXPECT_FALSE(in().GetKeyDown(c.key)) << EnumName(c.key);
        Key(SDL_KEYUP, c.sym);
        h->Step();
        EXPECT_TRUE(in().GetKeyUp(c.key)) << EnumName(c.key);
    }
}

TEST_F(SdlEvents, FingersAndTheMouseLandInScreenPixelsWithYUp) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;  // a quarter down from the top
    Send(e);
    h->Step();
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().GetTouch(0).position,
              Vector2(Screen::width() * 0.25f, Screen::height() * 0.75f));
    EXPECT_TRUE(in().touchSupported());

    // The mouse copy SDL makes of a finger moves the pointer but adds no second touch.
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.which = SDL_TOUCH_MOUSEID;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = 10;
    m.button.y = 20;
    Send(m);
    h->Step();
    EXPECT_EQ(in().touchCount(), 1);
    EXPECT_TRUE(in().GetMouseButton(0));
}

}  // namespace
}  // namespace sr::test
