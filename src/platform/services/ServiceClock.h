#pragma once
// Real-time timers of the outside services: their answers arrive after a latency that
// does not stop while the game's clock is stopped (a rewarded video plays while the
// add-life popup has frozen the level). Timers run after the frame's delayed calls, in
// the order they fall due; one added while they run waits for the next frame.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "platform/core/WorldSystem.h"

namespace sr {

class ServiceClock : public WorldSystem {
  public:
    // Runs `fn` after `seconds` of real time in the current world (a following frame
    // for 0). Without a world it is dropped.
    static void After(float seconds, std::function<void()> fn);
    void Schedule(float seconds, std::function<void()> fn);
    size_t pending() const { return timers_.size(); }
    void OnAfterInvokes() override;

  private:
    struct Timer {
        uint64_t frame;  // the frame it was asked for in
        std::function<void()> fn;
    };
    std::multimap<std::pair<double, uint64_t>, Timer> timers_;
    uint64_t seq_ = 0;
};

}  // namespace sr
