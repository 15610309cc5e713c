#pragma once
// The two motions every kit popup shares: the panel drops in from above and springs
// into place, and a button pops up from nothing once the player has had a look.
#include "platform/math/Math.h"

namespace sr {

class GameObject;

namespace PageMotion {

// Puts the panel at its home (local 0, 0, 0) and slides it there from local y 1000
// over 0.4 s with a spring.
void SlideIn(GameObject* panel);

// Grows the object from scale (0, 0) back to the scale it has now, after `delay`, with
// a spring. The object is at scale (0, 0) from this call until the delay is over.
void GrowIn(GameObject* button, float seconds, float delay);

// Stops every tween on the object, sets its local scale to `home` and grows it in, so
// a page opened again while its button still waited shows the button all the same.
void RegrowIn(GameObject* button, const Vector3& home, float seconds, float delay);

}  // namespace PageMotion
}  // namespace sr
