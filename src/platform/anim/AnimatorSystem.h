#pragma once
// Steps every enabled animator once a frame, after the tweens.
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/WorldSystem.h"

namespace sr {

class Animator;

class AnimatorSystem : public WorldSystem {
  public:
    FramePhase phase() const override { return FramePhase::Animators; }
    void OnAfterInvokes() override;
    void Add(Animator* a);
    void Remove(Animator* a);
    size_t count() const { return animators_.size(); }

  private:
    std::vector<ObjPtr<Animator>> animators_;
};

}  // namespace sr
