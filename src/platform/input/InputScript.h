#pragma once
// Input on a timeline, for headless runs and tests (--script FILE). The file is a JSON
// array of entries, or an object with such an array under "events". Each entry fires at
// "time" (seconds of real time since the script started; the first frame after loading
// is 0) or at "frame" (frames since then) and does one thing:
//
//   {"time": 1.0, "press": "Play"}                 press an interface element by name or path
//   {"frame": 30, "key": "Escape"}                 tap a key (down this frame, up the next)
//   {"time": 2.0, "hold": "UpArrow"}               hold a key ...
//   {"time": 4.0, "release": "UpArrow"}            ... and let it go
//   {"time": 2.0, "hold": "throttle", "value": 1}  hold a driving control (steer, throttle,
//   {"time": 4.0, "release": "throttle"}           brake, gear) at a value (default 1) / at 0
//   {"time": 5.0, "touch": [960, 540]}             tap the screen at a point (pixels, y up)
//   {"time": 5.0, "touchDown": [100, 100], "finger": 1}   and "touchMove", "touchUp"
//
// A bad entry is logged with its index and skipped; the rest still run.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Math.h"

namespace sr {

class InputSystem;
class World;

class InputScript {
  public:
    enum class Action {
        Press,
        KeyTap,
        HoldKey,
        ReleaseKey,
        HoldControl,
        ReleaseControl,
        Tap,
        TouchDown,
        TouchMove,
        TouchUp
    };
    struct Entry {
        Action action = Action::Press;
        bool byFrame = false;
        double time = 0;
        uint64_t frame = 0;
        std::string name;  // element or control
        KeyCode key = KeyCode::None;
        float value = 1.0f;
        Vector2 point{0, 0};
        int finger = 0;
        int index = 0;  // in the file, for messages
        bool fired = false;
    };

    // Replaces the entries; returns how many were usable. Errors go to the log.
    int Parse(const nlohmann::json& doc, const std::string& name);
    void Clear();
    bool loaded() const { return !entries_.empty(); }
    bool finished() const;
    const std::vector<Entry>& entries() const { return entries_; }

    // Fires the entries that fell due; called by the input system at each frame start.
    void Advance(InputSystem& in, World* world, double unscaledTime, uint64_t frameCount);

  private:
    void Fire(const Entry& e, InputSystem& in, World* world);
    std::vector<Entry> entries_;
    std::string name_;
    bool started_ = false;
    double startTime_ = 0;
    uint64_t startFrame_ = 0;
    std::vector<KeyCode> tapRelease_;
    std::vector<std::pair<int64_t, Vector2>> tapUps_;
    int64_t nextFinger_ = 0;
};

}  // namespace sr
