#pragma once
// A subsystem that the world steps at fixed points of its frame (physics, tweens,
// input, audio, rendering). Systems are created on first use with World::system<T>().
#include "platform/core/FramePhase.h"

namespace sr {

class Scene;
class World;

class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    // Where in the frame this system steps (see FramePhase.h).
    virtual FramePhase phase() const { return FramePhase::Default; }
    virtual void OnFrameStart() {}    // input: before any fixed step or Update
    virtual void OnFixedStep() {}     // after the FixedUpdate pass (physics, triggers)
    virtual void OnAfterInvokes() {}  // after routines and delayed calls (tweens, animators)
    virtual void OnFrameEnd() {}      // after LateUpdate and the scene change (audio, render)
    virtual void OnSceneUnloading(Scene&) {}

  protected:
    friend class World;
    World* world_ = nullptr;
};

}  // namespace sr
