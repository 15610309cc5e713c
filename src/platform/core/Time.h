#pragma once
// Frame time. Scaled time (deltaTime, time) is the game clock: at time scale 0 it
// stands still and so does everything that waits on it.
#include <cstdint>

namespace sr {

class Time {
  public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    // Scaled seconds since the world started.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static uint64_t frameCount() { return frameCount_; }
    // Inside FixedUpdate deltaTime reads the fixed step, as behaviours expect.
    static bool inFixedStep() { return inFixedStep_; }

    static void Reset();

  private:
    friend class World;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float frameDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double fixedTime_ = 0;
    static inline uint64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace sr
