#pragma once
// Keys, pointer, touches, axes and gamepads, read once per frame. Backends and scripts
// feed raw events at any time; OnFrameStart turns what arrived since the last frame into
// this frame's state, so every behaviour of a frame sees the same input.
//
// Positions are screen pixels with the origin at the bottom-left corner, y up.
// Where no touch screen exists, the left mouse button acts as one touch; where fingers
// touch, the pointer position (and "Mouse X/Y") follows the first of them. A finger that
// goes down and up between two frames still shows as Began in one frame and Ended in the
// next.
//
// Axes: "Horizontal" and "Vertical" (arrows or A/D and W/S, smoothed; a gamepad's left
// stick), "Mouse X" and "Mouse Y" (pointer motion this frame, 0.1 per pixel),
// "Mouse ScrollWheel" (0.1 per wheel notch) and the driving controls "steer",
// "throttle", "brake" and "gear" that scripts (or any code) hold at a value.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/EnumTable.h"
#include "platform/core/WorldSystem.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Math.h"

namespace sr {

class World;

SR_ENUM(TouchPhase, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4)
SR_ENUM(GamepadAxis, LeftX = 0, LeftY = 1, RightX = 2, RightY = 3, TriggerLeft = 4,
        TriggerRight = 5)
SR_ENUM(GamepadButton, A = 0, B = 1, X = 2, Y = 3, Back = 4, Guide = 5, Start = 6, LeftStick = 7,
        RightStick = 8, LeftShoulder = 9, RightShoulder = 10, DPadUp = 11, DPadDown = 12,
        DPadLeft = 13, DPadRight = 14)

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

class InputSystem : public WorldSystem {
  public:
    InputSystem();
    ~InputSystem() override;
    FramePhase phase() const override { return FramePhase::Input; }
    void OnFrameStart() override;

    // ---- this frame ----
    bool GetKey(KeyCode k) const;
    bool GetKeyDown(KeyCode k) const;
    bool GetKeyUp(KeyCode k) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    Vector3 mousePosition() const { return {mousePos_.x, mousePos_.y, 0.0f}; }
    // Buttons 0 (left), 1 (right), 2 (middle).
    bool GetMouseButton(int b) const;
    bool GetMouseButtonDown(int b) const;
    bool GetMouseButtonUp(int b) const;
    Vector2 mouseScrollDelta() const { return {0.0f, scrollNotches_}; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // A default touch (and one logged error) for an index out of range.
    Touch GetTouch(int i) const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool touchSupported() const { return touchSeen_; }
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    int gamepadCount() const { return static_cast<int>(pads_.size()); }
    float GetGamepadAxis(GamepadAxis a, int pad = 0) const;
    bool GetGamepadButton(GamepadButton b, int pad = 0) const;
    bool GetGamepadButtonDown(GamepadButton b, int pad = 0) const;

    // ---- raw events (take effect at the next frame start) ----
    void KeyDown(KeyCode k);
    void KeyUp(KeyCode k);
    void MouseMoveTo(const Vector2& pos);
    // Moves the pointer without counting it as motion (a captured pointer's position).
    void MouseWarpTo(const Vector2& pos);
    // Relative motion for a captured pointer, added to this frame's "Mouse X/Y".
    void MouseMotion(const Vector2& delta);
    void MouseButton(int button, bool down, const Vector2& pos);
    void MouseWheel(float notches);
    // Fingers are any 64-bit id the device gives; touches get small ids from 0.
    void TouchDown(int64_t finger, const Vector2& pos);
    void TouchMove(int64_t finger, const Vector2& pos);
    void TouchUp(int64_t finger, const Vector2& pos);
    void TouchCancel(int64_t finger);
    void SetControl(const std::string& name, float value);
    float control(const std::string& name) const;
    // Lets go of every key, button and finger (the window lost focus).
    void ReleaseAll();
    bool simulateTouchWithMouse = true;

    // ---- gamepads ----
    void GamepadAdded(int id);
    void GamepadRemoved(int id);
    void GamepadAxisMoved(int id, GamepadAxis a, float value);
    void GamepadButtonEvent(int id, GamepadButton b, bool down);

    // ---- scripted input ----
    // Replaces the running script. False (one logged error) when the file is unusable;
    // bad entries are logged and skipped.
    bool LoadScript(const std::string& path);
    bool LoadScriptJson(const nlohmann::json& doc, const std::string& name = "<script>");
    const InputScript& script() const { return script_; }
    // Finds a pressable element's centre on screen for a script's "press"; the interface
    // layer installs it. Returns "" or why the element cannot be pressed; `warning` tells
    // of a press that will land elsewhere (the element is covered).
    using ButtonLocator = std::function<std::string(World&, const std::string& name,
                                                    Vector2& centre, std::string& warning)>;
    static void SetButtonLocator(ButtonLocator f);
    static const ButtonLocator& buttonLocator();

  private:
    friend class InputScript;
    struct RawEvent {
        enum Kind { Key, MouseBtn, PadButton } kind;
        int code;
        bool down;
        int pad = 0;
    };
    struct RawTouch {
        enum Kind { Down, Move, Up, Cancel } kind;
        int64_t finger;
        Vector2 pos;
    };
    struct Pad {
        int id;
        float axes[6] = {0, 0, 0, 0, 0, 0};
        uint32_t held = 0, down = 0, up = 0;
    };
    struct LiveTouch {
        int64_t finger;
        Touch t;
        double lastChange;
    };
    void CommitTouches();
    void CommitAxes(float dt);
    const Pad* PadAt(int i) const;
    Pad* PadById(int id);
    int AllocateFingerId() const;
    bool KeyIndexOk(KeyCode k) const;

    std::vector<RawEvent> events_;
    std::vector<RawTouch> rawTouches_;
    std::vector<bool> keyHeld_, keyDown_, keyUp_;
    bool anyDown_ = false;
    uint32_t mouseHeld_ = 0, mouseDown_ = 0, mouseUp_ = 0;
    Vector2 mousePos_{0, 0}, pendingMousePos_{0, 0};
    Vector2 pendingMouseDelta_{0, 0}, mouseDelta_{0, 0};
    float pendingScroll_ = 0, scrollNotches_ = 0;
    std::vector<LiveTouch> live_;
    std::vector<Touch> touches_;
    bool touchSeen_ = false;
    bool mouseTouchDown_ = false;
    float hSmooth_ = 0, vSmooth_ = 0;
    std::map<std::string, float> controls_;
    std::vector<Pad> pads_;
    InputScript script_;
};

}  // namespace sr
