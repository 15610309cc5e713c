// What the window's events become (no window needed: the events are made by hand).
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/backends/SdlInput.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/GamepadRumble.h"
#include "platform/input/InputSystem.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

class SdlEvents : public EngineTest {
  protected:
    InputSystem& in() { return h->world().system<InputSystem>(); }
    // Creates the translator on first use. A derived fixture that has already set sdl keeps its
    // own instance.
    void Send(const SDL_Event& e) {
        if (!sdl) sdl = std::make_unique<SdlInput>(in());
        sdl->Handle(e);
    }
    std::unique_ptr<SdlInput> sdl;
    // Builds a key event from zeroed memory, so fields not set here are 0. The repeat flag is how
    // SDL marks auto-repeated key downs.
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
    // Each pass ends with the key released, which matters because the first two rows both map to
    // Escape: a key still held would not report a new press.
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
    // SDL gives finger positions as fractions of the window, measured from the top. A y of 0.25
    // therefore becomes 1 - 0.25 = 0.75 of the height once y points up.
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
    // This id is what marks a mouse event as made from a finger. With an ordinary mouse id the
    // left button would count as a touch of its own.
    m.button.which = SDL_TOUCH_MOUSEID;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = 10;
    m.button.y = 20;
    Send(m);
    h->Step();
    EXPECT_EQ(in().touchCount(), 1);
    EXPECT_TRUE(in().GetMouseButton(0));
}

// The game controller's motors, through a virtual pad SDL makes for the test: a request
// reaches every open pad; with none plugged in it goes nowhere, quietly.
class SdlRumble : public SdlEvents {
  protected:
    // The controller subsystem has to be running before SdlInput starts. The log is cleared last,
    // so the tests' warning and error counts leave out whatever start-up logged.
    void SetUp() override {
        SdlEvents::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        sdl = std::make_unique<SdlInput>(in());
        sdl->Start();
        Log::ClearCaptured();
    }
    // Takes things down in reverse: the virtual pad first, since its callback points at this
    // fixture, then SdlInput while the subsystem is still up, then the subsystem itself.
    void TearDown() override {
        if (virtual_ >= 0) SDL_JoystickDetachVirtual(virtual_);
        sdl.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SdlEvents::TearDown();
    }
    // Hands SDL's queued device events to the game, as the window's pump does.
    void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl->Handle(e);
        h->Step();
    }
    // Static because SDL takes a plain C function pointer; the fixture comes back through the
    // userdata pointer given in the pad's description. Returning 0 tells SDL the rumble worked.
    static int OnRumble(void* self, Uint16 low, Uint16 high) {
        auto* me = static_cast<SdlRumble*>(self);
        me->low_ = low;
        me->high_ = high;
        ++me->rumbles_;
        return 0;
    }
    // -1 means no pad is attached, and TearDown then detaches nothing.
    int virtual_ = -1;
    Uint16 low_ = 0, high_ = 0;
    int rumbles_ = 0;
};

TEST_F(SdlRumble, NoPadMeansNoErrorAndTheRequestIsStillSeen) {
    GamepadRumble::Request(0.8f, 0.3f);
    // The result is the number of pads reached, 0 here.
    EXPECT_EQ(sdl->Rumble({1.0f, 0.2f}), 0);
    ASSERT_EQ(GamepadRumble::requests().size(), 1u);
    EXPECT_FLOAT_EQ(GamepadRumble::requests()[0].strength, 0.8f);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(SdlRumble, APluggedInPadShakesAtTheStrengthAskedFor) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    desc.userdata = this;
    desc.Rumble = &SdlRumble::OnRumble;
    virtual_ = SDL_JoystickAttachVirtualEx(&desc);
    // An SDL build or platform without virtual joysticks skips the test rather than failing it.
    // The negative index also keeps TearDown from detaching.
    if (virtual_ < 0) GTEST_SKIP() << "no virtual pads here: " << SDL_GetError();
    // Attaching only queues a device event; the pad is not counted or shaken until that event has
    // been handled.
    Pump();
    ASSERT_EQ(in().gamepadCount(), 1);
    GamepadRumble::Request(0.5f, 0.3f);
    // The request reaches the motors during the call itself, without a frame step in between.
    EXPECT_EQ(rumbles_, 1);
    // Half of the 16-bit range: 0.5 * 65535 = 32767.5, with a tolerance of 1 so that either
    // rounding passes. Both motors get the same strength.
    EXPECT_NEAR(low_, 0x7FFF, 1);
    EXPECT_NEAR(high_, 0x7FFF, 1);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace sr::test
