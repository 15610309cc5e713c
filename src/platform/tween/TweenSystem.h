#pragma once
// The tween engine: every running move, scale and value tween of a world, stepped once
// a frame after the routines and delayed calls. Game code talks to it through the
// builders in Tween.h; this is the machinery underneath.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/CallArg.h"
#include "platform/core/Object.h"
#include "platform/core/WorldSystem.h"
#include "platform/math/Math.h"
#include "platform/tween/Easing.h"

namespace sr {

class Behaviour;
class GameObject;

using TweenId = uint64_t;

enum class TweenProperty { Position, Scale, Value };
enum class TweenMode { To, From, Add };

// Axis bits of a move or scale tween: only these components are written, so two
// tweens on different axes of one object do not disturb each other.
enum TweenAxes : uint8_t { kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxesAll = 7 };

struct TweenSpec {
    TweenProperty property = TweenProperty::Position;
    TweenMode mode = TweenMode::To;
    ObjPtr<GameObject> target;
    Vector3 value{0.0f};  // position, scale or amount (the axes in `axes`)
    uint8_t axes = 0;
    float from = 0.0f, to = 0.0f;  // value tweens
    float time = 1.0f;
    float delay = 0.0f;
    EaseType ease = Easing::kDefault;
    LoopType loop = LoopType::none;
    bool local = false;     // positions: local instead of world coordinates
    bool unscaled = false;  // runs on real time, also at time scale 0
    std::string onUpdate;   // value tweens: called with the value on every step
    ObjPtr<GameObject> onUpdateTarget;
    std::string onComplete;  // called when the tween ends (each cycle, when looping)
    ObjPtr<GameObject> onCompleteTarget;
    ObjPtr<Behaviour> onCompleteBehaviour;  // when set, only this behaviour is called
    CallArg onCompleteArg;
};

class TweenSystem : public WorldSystem {
  public:
    FramePhase phase() const override { return FramePhase::Tweens; }
    void OnAfterInvokes() override;

    // Ids are handed out before a tween is added, so a builder can name its tween.
    TweenId ReserveId() { return nextId_++; }
    // Adds a tween; a from-tween puts its object at the start values at once.
    TweenId Add(TweenSpec spec, TweenId id = 0);

    // Stopped tweens end where they stand and call nothing.
    void Stop(TweenId id);
    void StopAll(const GameObject* go);
    void StopAll();
    bool IsRunning(TweenId id) const;
    int CountOn(const GameObject* go) const;
    size_t count() const;

    // Calls `method` on every behaviour of `go` that has it; false when none has.
    static bool CallOnObject(GameObject* go, const std::string& method, const CallArg& arg);

  private:
    struct Running {
        TweenId id = 0;
        TweenSpec spec;
        Vector3 start{0.0f}, end{0.0f};
        float delayLeft = 0.0f;
        float elapsed = 0.0f;
        bool fresh = true;  // its first step counts no time
        bool started = false;
        bool backwards = false;  // ping-pong: on the way back
        bool dead = false;
    };

    void Begin(Running& r);
    void Apply(Running& r, float fraction);
    void Finish(Running& r, bool cycleOnly);
    void StopConflicts(Running& r);
    static Vector3 Read(const Running& r);

    std::vector<Running> active_;
    std::vector<Running> pending_;  // added since the last step: join on the next one
    TweenId nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace sr
