#pragma once
// The master volume, 0 (silence) to 1 (every source at its own volume). It belongs to
// the process, not to a scene, so it keeps its value across scene loads. The
// component marks the listening camera in scene data and holds nothing itself.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace sr {

class AudioListener : public Behaviour {
  public:
    static float volume() { return volume_; }
    // Clamped to 0..1; playing sources follow at once.
    static void setVolume(float v);
    static bool pause() { return pause_; }
    static void setPause(bool p);

  private:
    friend struct AudioListenerStatics;
    static inline float volume_ = 1.0f;
    static inline bool pause_ = false;
};

}  // namespace sr
