#pragma once
// Tells cheaply whether an object has moved since it was last looked at: it keeps the
// transform's pose version, which goes up whenever the object or one of its parents is
// moved, scaled, turned or re-parented, so a check compares one number and never walks
// up the hierarchy.
#include <cstdint>

#include "platform/core/Transform.h"

namespace sr {

class PoseWatch {
  public:
    void Capture(const Transform* t) {
        t_ = t;
        version_ = t ? t->poseVersion() : 0;
    }
    bool Moved() const { return !t_ || t_->poseVersion() != version_; }

  private:
    const Transform* t_ = nullptr;
    uint32_t version_ = 0;
};

}  // namespace sr
