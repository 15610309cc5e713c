/*
 * Collects raw input between frames and turns it into one fixed snapshot per frame. The feeding
 * calls append to events_ and rawTouches_ or add to the pending pointer and scroll values, and
 * OnFrameStart drains them into the state that the key, mouse and touch queries read. Its order
 * matters: the script runs first, key and button events are replayed next, then touches are
 * committed, since they may override the pointer, and the smoothed axes come last because they
 * read the held keys. Driving controls and gamepad stick values skip the queues and are stored at
 * once.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace sr {
namespace {

// The mouse's finger when it acts as a touch.
constexpr int64_t kMouseFinger = -1;
// A cut-off without rescaling: a stick at 0.18 reads 0, while one at 0.19 reads 0.19.
constexpr float kStickDeadZone = 0.19f;
// At 3 units per second a held key takes a third of a second to bring its axis from 0 to 1.
constexpr float kAxisSensitivity = 3.0f;  // units per second toward a held key's value
constexpr float kAxisGravity = 3.0f;      // units per second back to 0

// One locator shared by every InputSystem. Being a function-local static, it is built on first
// use, so it can be installed before any system exists.
InputSystem::ButtonLocator& Locator() {
    static InputSystem::ButtonLocator f;
    return f;
}

// Axis names already warned about, once per run (and per test).
std::set<std::string>& WarnedAxes() {
    static std::set<std::string> warned;
    return warned;
}
SR_STATIC_RESET(WarnedAxes().clear())

float DeadZone(float v) { return std::fabs(v) < kStickDeadZone ? 0.0f : v; }

// On a tie the first argument wins, and callers pass the keys first: keys at 1 against a stick at
// -1 give 1.
float Stronger(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

}  // namespace

// The three key tables are indexed directly by key code, so they keep this size for good and
// KeyIndexOk guards each access by code.
InputSystem::InputSystem()
    : keyHeld_(kKeyCodeCount, false),
      keyDown_(kKeyCodeCount, false),
      keyUp_(kKeyCodeCount, false) {}

InputSystem::~InputSystem() = default;

void InputSystem::SetButtonLocator(ButtonLocator f) { Locator() = std::move(f); }
const InputSystem::ButtonLocator& InputSystem::buttonLocator() { return Locator(); }

// Accepts 1 to 339. KeyCode::None is 0 and is refused, so it can never be queued or read as held.
bool InputSystem::KeyIndexOk(KeyCode k) const {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeyCodeCount;
}

// ---------------------------------------------------------------- queries

bool InputSystem::GetKey(KeyCode k) const { return KeyIndexOk(k) && keyHeld_[static_cast<int>(k)]; }
bool InputSystem::GetKeyDown(KeyCode k) const {
    return KeyIndexOk(k) && keyDown_[static_cast<int>(k)];
}
bool InputSystem::GetKeyUp(KeyCode k) const { return KeyIndexOk(k) && keyUp_[static_cast<int>(k)]; }
bool InputSystem::anyKey() const {
    return std::find(keyHeld_.begin(), keyHeld_.end(), true) != keyHeld_.end() || mouseHeld_ != 0;
}
// Set in OnFrameStart by a new press of a key, a mouse button or a gamepad button.
bool InputSystem::anyKeyDown() const { return anyDown_; }

// The range check comes before the shift, and the shift binds tighter than the mask, so this tests
// bit b alone.
bool InputSystem::GetMouseButton(int b) const { return b >= 0 && b < 3 && (mouseHeld_ >> b & 1u); }
bool InputSystem::GetMouseButtonDown(int b) const {
    return b >= 0 && b < 3 && (mouseDown_ >> b & 1u);
}
bool InputSystem::GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && (mouseUp_ >> b & 1u); }

// The fallback touch has fingerId 0 and phase Began, so it looks like a real one; check
// touchCount() first.
Touch InputSystem::GetTouch(int i) const {
    if (i < 0 || i >= touchCount()) {
        Log::Error("GetTouch({}): there are {} touches", i, touchCount());
        return {};
    }
    return touches_[static_cast<size_t>(i)];
}

// Here i is a position in pads_, not a device id. Removing a pad moves the later ones down, and
// the pointer holds only until pads_ changes.
const InputSystem::Pad* InputSystem::PadAt(int i) const {
    return i >= 0 && i < gamepadCount() ? &pads_[static_cast<size_t>(i)] : nullptr;
}

InputSystem::Pad* InputSystem::PadById(int id) {
    for (auto& p : pads_)
        if (p.id == id) return &p;
    return nullptr;
}

float InputSystem::GetGamepadAxis(GamepadAxis a, int pad) const {
    const Pad* p = PadAt(pad);
    int i = static_cast<int>(a);
    return p && i >= 0 && i < 6 ? p->axes[i] : 0.0f;
}
bool InputSystem::GetGamepadButton(GamepadButton b, int pad) const {
    const Pad* p = PadAt(pad);
    return p && (p->held >> static_cast<int>(b) & 1u);
}
bool InputSystem::GetGamepadButtonDown(GamepadButton b, int pad) const {
    const Pad* p = PadAt(pad);
    return p && (p->down >> static_cast<int>(b) & 1u);
}

float InputSystem::control(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? 0.0f : it->second;
}

// Keys count as -1, 0 or 1 here without smoothing: both keys for one direction still give 1, and
// opposite keys cancel to 0.
float InputSystem::GetAxisRaw(const std::string& name) const {
    auto keys = [this](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
        float v = 0;
        if (GetKey(pos1) || GetKey(pos2)) v += 1;
        if (GetKey(neg1) || GetKey(neg2)) v -= 1;
        return v;
    };
    if (name == "Horizontal")
        return Stronger(keys(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D),
                        DeadZone(GetGamepadAxis(GamepadAxis::LeftX)));
    // The stick's Y is negated to match the keys: a raw LeftY of -1 counts as +1, like UpArrow.
    if (name == "Vertical")
        return Stronger(keys(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W),
                        -DeadZone(GetGamepadAxis(GamepadAxis::LeftY)));
    return GetAxis(name);
}

// Built-in names are tested before controls_, so a control stored as "Horizontal" would not be
// seen here. The stick is merged unsmoothed; only the key part ramps.
float InputSystem::GetAxis(const std::string& name) const {
    if (name == "Mouse X") return mouseDelta_.x * 0.1f;
    if (name == "Mouse Y") return mouseDelta_.y * 0.1f;
    if (name == "Mouse ScrollWheel") return scrollNotches_ * 0.1f;
    if (name == "Horizontal")
        return Stronger(hSmooth_, DeadZone(GetGamepadAxis(GamepadAxis::LeftX)));
    if (name == "Vertical")
        return Stronger(vSmooth_, -DeadZone(GetGamepadAxis(GamepadAxis::LeftY)));
    auto it = controls_.find(name);
    if (it != controls_.end()) return it->second;
    // Driving controls that nobody has set yet rest at 0 without causing the warning below.
    if (name == "steer" || name == "throttle" || name == "brake" || name == "gear") return 0.0f;
    if (WarnedAxes().insert(name).second) Log::Warning("Input axis \"{}\" is not set up", name);
    return 0.0f;
}

// ---------------------------------------------------------------- raw events

void InputSystem::KeyDown(KeyCode k) {
    if (KeyIndexOk(k)) events_.push_back({RawEvent::Key, static_cast<int>(k), true});
}
void InputSystem::KeyUp(KeyCode k) {
    if (KeyIndexOk(k)) events_.push_back({RawEvent::Key, static_cast<int>(k), false});
}

// Motion adds up over the frame, so moves from x 0 to 10 and back to 4 leave a delta of 4.
void InputSystem::MouseMoveTo(const Vector2& pos) {
    pendingMouseDelta_ += pos - pendingMousePos_;
    pendingMousePos_ = pos;
    if (mouseTouchDown_) rawTouches_.push_back({RawTouch::Move, kMouseFinger, pos});
}

// Moves through MouseMoveTo, so a simulated touch still follows, then puts the motion counted so
// far back.
void InputSystem::MouseWarpTo(const Vector2& pos) {
    const Vector2 counted = pendingMouseDelta_;
    MouseMoveTo(pos);
    pendingMouseDelta_ = counted;
}

void InputSystem::MouseMotion(const Vector2& delta) { pendingMouseDelta_ += delta; }

void InputSystem::MouseButton(int button, bool down, const Vector2& pos) {
    if (button < 0 || button > 2) return;
    // Moving first brings the pointer, and any simulated touch, to the click position before the
    // press or release is queued.
    MouseMoveTo(pos);
    events_.push_back({RawEvent::MouseBtn, button, down});
    if (button != 0 || !simulateTouchWithMouse) return;
    // The flag pairs each simulated Down with one Up, so a repeated press or a stray release adds
    // no touch event.
    if (down && !mouseTouchDown_) {
        mouseTouchDown_ = true;
        rawTouches_.push_back({RawTouch::Down, kMouseFinger, pos});
    } else if (!down && mouseTouchDown_) {
        mouseTouchDown_ = false;
        rawTouches_.push_back({RawTouch::Up, kMouseFinger, pos});
    }
}

void InputSystem::MouseWheel(float notches) { pendingScroll_ += notches; }

void InputSystem::TouchDown(int64_t finger, const Vector2& pos) {
    // Negative ids, such as the mouse's finger, do not make touchSupported() true.
    if (finger >= 0) touchSeen_ = true;
    rawTouches_.push_back({RawTouch::Down, finger, pos});
}
void InputSystem::TouchMove(int64_t finger, const Vector2& pos) {
    rawTouches_.push_back({RawTouch::Move, finger, pos});
}
void InputSystem::TouchUp(int64_t finger, const Vector2& pos) {
    rawTouches_.push_back({RawTouch::Up, finger, pos});
}
void InputSystem::TouchCancel(int64_t finger) {
    // The position is a filler: CommitTouches leaves a cancelled touch where it last was.
    rawTouches_.push_back({RawTouch::Cancel, finger, {0, 0}});
}

// Stored at once rather than queued, so GetAxis sees the value within the same frame. It holds
// until the next call for that name.
void InputSystem::SetControl(const std::string& name, float value) { controls_[name] = value; }

// Queues releases for what the last commit left held, so the next frame still reports GetKeyUp,
// GetMouseButtonUp and Canceled as usual.
void InputSystem::ReleaseAll() {
    for (int k = 1; k < kKeyCodeCount; ++k)
        if (keyHeld_[static_cast<size_t>(k)]) events_.push_back({RawEvent::Key, k, false});
    for (int b = 0; b < 3; ++b)
        if (mouseHeld_ >> b & 1u) events_.push_back({RawEvent::MouseBtn, b, false});
    // Cleared by hand because the releases above bypass MouseButton; the simulated touch then ends
    // as Canceled, and a late button release adds no Up.
    mouseTouchDown_ = false;
    for (auto& l : live_) rawTouches_.push_back({RawTouch::Cancel, l.finger, l.t.position});
}

void InputSystem::GamepadAdded(int id) {
    // Adding a known id again changes nothing, so that pad keeps its held buttons and axes.
    if (!PadById(id)) pads_.push_back(Pad{id});
}
void InputSystem::GamepadRemoved(int id) {
    std::erase_if(pads_, [id](const Pad& p) { return p.id == id; });
}
// Takes effect at once, unlike buttons, which wait for OnFrameStart. Values for an unknown pad are
// dropped.
void InputSystem::GamepadAxisMoved(int id, GamepadAxis a, float value) {
    int i = static_cast<int>(a);
    if (Pad* p = PadById(id); p && i >= 0 && i < 6) p->axes[i] = std::clamp(value, -1.0f, 1.0f);
}
void InputSystem::GamepadButtonEvent(int id, GamepadButton b, bool down) {
    events_.push_back({RawEvent::PadButton, static_cast<int>(b), down, id});
    // A pad's Back button is the game's back key, as a phone's is: pages close, the
    // exit prompt opens, without reaching for the keyboard.
    if (b == GamepadButton::Back) down ? KeyDown(KeyCode::Escape) : KeyUp(KeyCode::Escape);
}

// ---------------------------------------------------------------- frame

int InputSystem::AllocateFingerId() const {
    // Gives the lowest id not in use: with 0 and 2 live, the next finger gets 1.
    for (int id = 0;; ++id) {
        bool used = false;
        for (auto& l : live_)
            if (l.t.fingerId == id) used = true;
        if (!used) return id;
    }
}

// Ages the touches of the last frame, replays the raw events on them, lets the first real finger
// drive the pointer and publishes the result in touches_.
void InputSystem::CommitTouches() {
    double now = Time::unscaledTimeAsDouble();
    // Finished touches are removed here, a frame after they ended, so each is visible as Ended or
    // Canceled for exactly one frame and its id becomes free now.
    std::erase_if(live_, [](const LiveTouch& l) {
        return l.t.phase == TouchPhase::Ended || l.t.phase == TouchPhase::Canceled;
    });
    for (auto& l : live_) {
        l.t.phase = TouchPhase::Stationary;
        l.t.deltaPosition = {0, 0};
    }
    // One change of phase per finger and frame: what comes after it waits, in order, so
    // a quick tap still shows Began, then Ended.
    std::vector<int64_t> changed;
    std::vector<RawTouch> later;
    auto find = [this](int64_t f) -> LiveTouch* {
        for (auto& l : live_)
            if (l.finger == f) return &l;
        return nullptr;
    };
    for (const RawTouch& r : rawTouches_) {
        // With Down, Move and Up queued together, Down gives Began now, while Move and Up wait and
        // give Ended with the motion next frame.
        if (std::find(changed.begin(), changed.end(), r.finger) != changed.end()) {
            later.push_back(r);
            continue;
        }
        LiveTouch* l = find(r.finger);
        if (r.kind == RawTouch::Down && !l) {
            // Starting lastChange at now makes deltaTime 0 in the Began frame.
            LiveTouch n{r.finger, {}, now};
            n.t.fingerId = AllocateFingerId();
            n.t.position = r.pos;
            n.t.phase = TouchPhase::Began;
            live_.push_back(n);
            changed.push_back(r.finger);
            continue;
        }
        if (!l) continue;  // moves and ups of a finger we never saw go down
        if (r.kind == RawTouch::Cancel) {
            l->t.phase = TouchPhase::Canceled;
            changed.push_back(r.finger);
            continue;
        }
        // Several moves in a frame sum up: 10 to 14 to 20 gives a delta of 10. A Down for a finger
        // already live also lands here and acts as a move.
        l->t.deltaPosition += r.pos - l->t.position;
        l->t.position = r.pos;
        if (r.kind == RawTouch::Up) {
            l->t.phase = TouchPhase::Ended;
            changed.push_back(r.finger);
        } else if (l->t.phase == TouchPhase::Stationary && l->t.deltaPosition != Vector2(0, 0)) {
            l->t.phase = TouchPhase::Moved;
        }
    }
    // Deferred events become the head of the next frame's queue, ahead of anything that arrives
    // later.
    rawTouches_.swap(later);
    // On a touch screen the pointer is the first finger, as the free-look camera expects.
    for (auto& l : live_) {
        if (l.finger == kMouseFinger) continue;
        // The finger supplies the motion only when the mouse gave none this frame. Writing
        // pendingMousePos_ too makes the next mouse move count from the finger's position.
        if (mouseDelta_ == Vector2(0, 0)) mouseDelta_ = l.t.deltaPosition;
        mousePos_ = pendingMousePos_ = l.t.position;
        break;
    }
    touches_.clear();
    for (auto& l : live_) {
        if (l.t.phase != TouchPhase::Stationary) {
            // Time since this touch last changed, in unscaled seconds: changes at 1.00 and 1.05
            // give 0.05. A stationary touch keeps its old value.
            l.t.deltaTime = static_cast<float>(now - l.lastChange);
            l.lastChange = now;
        }
        touches_.push_back(l.t);
    }
}

void InputSystem::CommitAxes(float dt) {
    auto step = [dt](float v, float target) {
        if (target != 0.0f) {
            // From 0.6 with the opposite key held and dt 0.1, the value drops to 0 and reaches
            // -0.3 in the same step.
            if (v * target < 0.0f) v = 0.0f;  // reversing snaps through zero
            return Mathf::MoveTowards(v, target, kAxisSensitivity * dt);
        }
        return Mathf::MoveTowards(v, 0.0f, kAxisGravity * dt);
    };
    // Keys only; GetAxis adds the stick afterwards, so stick input is never smoothed.
    auto raw = [this](KeyCode n1, KeyCode n2, KeyCode p1, KeyCode p2) {
        float v = 0;
        if (GetKey(p1) || GetKey(p2)) v += 1;
        if (GetKey(n1) || GetKey(n2)) v -= 1;
        return v;
    };
    hSmooth_ = step(hSmooth_, raw(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D));
    vSmooth_ = step(vSmooth_, raw(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W));
}

void InputSystem::OnFrameStart() {
    // Runs before the queues are drained, so what the script queues now takes effect in this same
    // frame.
    script_.Advance(*this, world_, Time::unscaledTimeAsDouble(), Time::frameCount());

    std::fill(keyDown_.begin(), keyDown_.end(), false);
    std::fill(keyUp_.begin(), keyUp_.end(), false);
    anyDown_ = false;
    mouseDown_ = mouseUp_ = 0;
    for (auto& p : pads_) p.down = p.up = 0;
    for (const RawEvent& e : events_) {
        switch (e.kind) {
            case RawEvent::Key: {
                auto i = static_cast<size_t>(e.code);
                // Only a change of state sets an edge. A key pressed and released between two
                // frames shows both down and up this frame, yet is not held.
                if (e.down && !keyHeld_[i]) {
                    keyHeld_[i] = keyDown_[i] = true;
                    anyDown_ = true;
                } else if (!e.down && keyHeld_[i]) {
                    keyHeld_[i] = false;
                    keyUp_[i] = true;
                }
                break;
            }
            case RawEvent::MouseBtn: {
                uint32_t bit = 1u << e.code;
                if (e.down && !(mouseHeld_ & bit)) {
                    mouseHeld_ |= bit;
                    mouseDown_ |= bit;
                    anyDown_ = true;
                } else if (!e.down && (mouseHeld_ & bit)) {
                    mouseHeld_ &= ~bit;
                    mouseUp_ |= bit;
                }
                break;
            }
            case RawEvent::PadButton: {
                Pad* p = PadById(e.pad);
                // The pad was removed after the event was queued.
                if (!p) break;
                uint32_t bit = 1u << e.code;
                if (e.down && !(p->held & bit)) {
                    p->held |= bit;
                    p->down |= bit;
                    anyDown_ = true;
                } else if (!e.down && (p->held & bit)) {
                    p->held &= ~bit;
                    p->up |= bit;
                }
                break;
            }
        }
    }
    events_.clear();
    // Latched before CommitTouches, which may replace both values. The pending position is kept,
    // as the next move is measured from it.
    mousePos_ = pendingMousePos_;
    mouseDelta_ = pendingMouseDelta_;
    pendingMouseDelta_ = {0, 0};
    scrollNotches_ = pendingScroll_;
    pendingScroll_ = 0;
    CommitTouches();
    CommitAxes(Time::unscaledDeltaTime());
}

// ---------------------------------------------------------------- scripts

bool InputSystem::LoadScript(const std::string& path) {
    // A missing or unreadable file returns before Parse, so a script already running stays in
    // place.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Log::Error("Input script {}: cannot open the file", path);
        return false;
    }
    nlohmann::json doc;
    std::string err;
    if (!DataFile::ReadJson(path, DataFile::kMaxJsonBytes, doc, err)) {
        Log::Error("Input script {}: {}", path, err);
        return false;
    }
    return LoadScriptJson(doc, path);
}

bool InputSystem::LoadScriptJson(const nlohmann::json& doc, const std::string& name) {
    // An empty array is a valid script with nothing to do, though Parse counts no usable entries
    // in it.
    return script_.Parse(doc, name) > 0 || (doc.is_array() && doc.empty());
}

}  // namespace sr
