#pragma once
// Shakes the player's gamepads. The window's SDL side installs the motor, which asks
// every open controller that can rumble; without one (headless runs, tests) a request is
// only kept, so tests can see what the game asked for. No pad, or a pad without motors,
// is not an error: the request simply has nowhere to go.
#include <functional>
#include <vector>

namespace sr {

struct RumbleRequest {
    float strength;  // 0 to 1
    float seconds;
};

class GamepadRumble {
  public:
    using Motor = std::function<void(const RumbleRequest&)>;
    static void SetMotor(Motor m);
    static void Request(float strength, float seconds);
    // This run's requests, oldest first (the last kKept).
    static const std::vector<RumbleRequest>& requests();
    static constexpr size_t kKept = 64;
};

}  // namespace sr
