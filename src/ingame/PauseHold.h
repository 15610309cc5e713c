#pragma once
// Holds the bus where it stands while the pause page is up. Pausing only takes the
// controls away, so a bus paused at speed rolled on under the page, the camera following
// it round a bend and off onto the fields, and it could run into a car there. The hold
// stops it where it is and the release gives it back its motion, so play resumes as it
// was paused.
#include "platform/math/Math.h"

namespace sr {

class GameObject;

class PauseHold {
  public:
    // Stops the bus's body, keeping its motion for the release; a second hold keeps the
    // first one's motion.
    void Hold(GameObject* bus);
    // Gives the held bus its motion back; nothing when none is held.
    void Release(GameObject* bus);
    bool held() const { return held_; }

  private:
    bool held_ = false;
    Vector3 velocity_{0.0f};
    Vector3 spin_{0.0f};
};

}  // namespace sr
