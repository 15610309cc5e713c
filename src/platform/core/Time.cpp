/*
 * Puts the shared clock values back to their starting state, with scale 1.
 */
#include "platform/core/Time.h"

namespace sr {

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = frameDeltaTime_ = 0;
    timeScale_ = 1;
    time_ = unscaledTime_ = fixedTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    frameCount_ = 0;
    inFixedStep_ = false;
}

}  // namespace sr
