#include "platform/input/GamepadRumble.h"

#include <algorithm>

#include "platform/core/Statics.h"

namespace sr {

namespace {
struct State {
    GamepadRumble::Motor motor;
    std::vector<RumbleRequest> requests;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

// The motor belongs to the window, which outlives every test world; only the record is
// the run's.
SR_STATIC_RESET(S().requests.clear())

void GamepadRumble::SetMotor(Motor m) { S().motor = std::move(m); }

void GamepadRumble::Request(float strength, float seconds) {
    RumbleRequest r{std::clamp(strength, 0.0f, 1.0f), std::max(seconds, 0.0f)};
    if (r.strength <= 0.0f || r.seconds <= 0.0f) return;
    auto& list = S().requests;
    if (list.size() >= kKept) list.erase(list.begin());
    list.push_back(r);
    if (S().motor) S().motor(r);
}

const std::vector<RumbleRequest>& GamepadRumble::requests() { return S().requests; }

}  // namespace sr
