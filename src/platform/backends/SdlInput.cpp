#include "platform/backends/SdlInput.h"

#include <SDL.h>

#include "platform/backends/SdlSubsystem.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/GamepadRumble.h"
#include "platform/input/InputSystem.h"

namespace sr {
namespace {

// The three range tests need KeyCode to list A to Z, Alpha0 to Alpha9 and F1 to F12 without gaps
// and in SDL's order: SDLK_c is SDLK_a + 2, so it becomes KeyCode::A + 2. A key with no match
// gives KeyCode::None, which Handle still passes on.
KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    // SDL numbers F13 and above in a separate run, so they end up as None through the switch.
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // the phone's back key
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        // Both Enter keys become Return, so the input system cannot tell them apart.
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        default:
            return KeyCode::None;
    }
}

// Writes out only when it returns true. Buttons outside the list, such as paddles or a touchpad
// click, return false and Handle drops them.
bool PadButtonFromSdl(uint8_t b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            out = GamepadButton::Guide;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = GamepadButton::LeftStick;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = GamepadButton::RightStick;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DPadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DPadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DPadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DPadRight;
            return true;
        default:
            return false;
    }
}

// Window coordinates (top-left origin, in window points) to screen pixels, y up.
Vector2 ToScreen(uint32_t windowId, int x, int y) {
    // The screen size stands in when the window no longer exists, which makes both scales 1.
    int w = Screen::width(), h = Screen::height();
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    // On high-density displays a window has more pixels than points. With 800 points across 1600
    // pixels sx is 2, so x = 100 becomes 200. The test for zero avoids a division by zero.
    float sx = w > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(w) : 1.0f;
    float sy = h > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(h) : 1.0f;
    // The flip happens after scaling: on a screen 1200 pixels high with sy = 2, y = 150 becomes
    // 1200 - 300 = 900.
    return {static_cast<float>(x) * sx,
            static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

// SDL gives finger positions as fractions of the window from the top left, so no window size is
// needed: ny = 0.25 on a screen 1000 pixels high gives 750.
Vector2 TouchToScreen(float nx, float ny) {
    return {nx * static_cast<float>(Screen::width()),
            (1.0f - ny) * static_cast<float>(Screen::height())};
}

}  // namespace

SdlInput::SdlInput(InputSystem& input) : input_(input) {}

// The controllers stay open to the end: SDL closes them itself when it shuts down.
SdlInput::~SdlInput() {
    // The motor set in Start holds a pointer to this object, so it has to be cleared before the
    // object goes. Without a successful Start this object never set one and leaves the motor
    // alone.
    if (started_) GamepadRumble::SetMotor(nullptr);
}

void SdlInput::Start() {
    if (started_) return;
    if (!SdlSubsystem::Start(SDL_INIT_GAMECONTROLLER)) {
        Log::Warning("Gamepads are not available: {}", SDL_GetError());
        return;
    }
    started_ = true;
    GamepadRumble::SetMotor([this](const RumbleRequest& r) { Rumble(r); });
    // Pads already plugged in arrive as device-added events.
}

int SdlInput::Rumble(const RumbleRequest& r) {
    // The strength must lie between 0 and 1, as it is converted without clamping: 0.5 gives 32767
    // of 65535. Both of the pad's motors get the same value.
    const auto strength = static_cast<Uint16>(r.strength * 0xFFFF);
    const auto ms = static_cast<Uint32>(r.seconds * 1000.0f);
    int took = 0;
    // A pad without motors says so by refusing; that is its nature, not a fault.
    for (auto& [id, pad] : pads_)
        if (SDL_GameControllerRumble(static_cast<SDL_GameController*>(pad), strength, strength,
                                     ms) == 0)
            ++took;
    return took;
}

void SdlInput::Handle(const SDL_Event& e) {
    InputSystem& in = input_;
    switch (e.type) {
        case SDL_KEYDOWN:
            // The system repeats a held key; dropping the repeats leaves one KeyDown for each
            // press.
            if (!e.key.repeat) in.KeyDown(FromSdl(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            in.KeyUp(FromSdl(e.key.keysym.sym));
            break;
        case SDL_MOUSEMOTION: {
            // SDL also reports a finger as a mouse under this id. With simulation left on, the
            // finger would count once from its own event and again as a touch made from the mouse,
            // so the flag is off for this event and put back below.
            bool fromTouch = e.motion.which == SDL_TOUCH_MOUSEID;
            bool keep = in.simulateTouchWithMouse;
            if (fromTouch) in.simulateTouchWithMouse = false;
            const Vector2 pos = ToScreen(e.motion.windowID, e.motion.x, e.motion.y);
            // Relative motion counts even at the window edge (captured pointer).
            if (SDL_GetRelativeMouseMode()) {
                // In relative mode the position and the movement are handed over separately. The
                // movement is in SDL's own units, not scaled by ToScreen, and yrel is negated
                // because screen y grows upwards: a move of 5 up arrives as -5 and is passed as 5.
                in.MouseWarpTo(pos);
                in.MouseMotion(
                    {static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel)});
            } else {
                in.MouseMoveTo(pos);
            }
            in.simulateTouchWithMouse = keep;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL numbers the middle button 2 and the right one 3, while the input system gets
            // right as 1 and middle as 2, so the buttons are matched by name. Side buttons give -1
            // and are dropped before the simulation flag is touched.
            int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                    : e.button.button == SDL_BUTTON_RIGHT  ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                           : -1;
            if (b < 0) break;
            bool keep = in.simulateTouchWithMouse;
            // A real touch screen reports its fingers itself.
            if (e.button.which == SDL_TOUCH_MOUSEID) in.simulateTouchWithMouse = false;
            in.MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                           ToScreen(e.button.windowID, e.button.x, e.button.y));
            in.simulateTouchWithMouse = keep;
            break;
        }
        case SDL_MOUSEWHEEL: {
            // With reversed ("natural") scrolling SDL marks the event as flipped; negating it
            // gives the same sign for the same turn of the wheel. preciseY keeps the fractions
            // that smooth wheels and touchpads send.
            float y =
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            in.MouseWheel(y);
            break;
        }
        case SDL_FINGERDOWN:
            in.TouchDown(e.tfinger.fingerId, TouchToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            in.TouchMove(e.tfinger.fingerId, TouchToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            in.TouchUp(e.tfinger.fingerId, TouchToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_CONTROLLERDEVICEADDED: {
            // Here cdevice.which is a device index, whereas in the removal, axis and button events
            // which is the instance id. The id is therefore read from the opened controller, and
            // the index must not be used as a key in pads_.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) {
                Log::Warning("Gamepad {} could not be opened: {}", e.cdevice.which, SDL_GetError());
                break;
            }
            int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            // Opening a pad that is already open returns the same controller with its reference
            // count raised. Closing the old entry drops that extra reference, and the pad stays
            // open.
            if (auto old = pads_.find(id); old != pads_.end())
                SDL_GameControllerClose(static_cast<SDL_GameController*>(old->second));
            pads_[id] = c;
            in.GamepadAdded(id);
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // A pad that failed to open has no entry here, yet the input system is still told of
            // its removal.
            if (auto p = pads_.find(e.cdevice.which); p != pads_.end()) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(p->second));
                pads_.erase(p);
            }
            in.GamepadRemoved(e.cdevice.which);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // The raw value runs from -32768 to 32767. A divisor for each side brings both ends to
            // exactly -1 and 1; a single one would miss or overshoot at one end.
            float v = e.caxis.value >= 0 ? e.caxis.value / 32767.0f : e.caxis.value / 32768.0f;
            // SDL's six axes are cast by number, so GamepadAxis must keep SDL's order. The sign is
            // SDL's as well: a stick pushed down is positive, unlike the y of mouse and touch.
            if (e.caxis.axis < 6)
                in.GamepadAxisMoved(e.caxis.which, static_cast<GamepadAxis>(e.caxis.axis), v);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Holds no value until PadButtonFromSdl returns true, so it may be read only inside
            // the if.
            GamepadButton b;
            if (PadButtonFromSdl(e.cbutton.button, b))
                in.GamepadButtonEvent(e.cbutton.which, b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            // A key let go while another window has the focus may not be reported here, and would
            // otherwise stay held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.ReleaseAll();
            break;
        default:
            break;
    }
}

}  // namespace sr
