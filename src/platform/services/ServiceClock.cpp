#include "platform/services/ServiceClock.h"

#include <vector>

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace sr {

void ServiceClock::After(float seconds, std::function<void()> fn) {
    if (World* w = World::current()) w->system<ServiceClock>().Schedule(seconds, std::move(fn));
}

void ServiceClock::Schedule(float seconds, std::function<void()> fn) {
    double due = Time::unscaledTimeAsDouble() + (seconds > 0.0f ? seconds : 0.0f);
    // The sequence number keeps equal times in the order they were asked for.
    timers_.emplace(std::make_pair(due, ++seq_), Timer{Time::frameCount(), std::move(fn)});
}

void ServiceClock::OnAfterInvokes() {
    double now = Time::unscaledTimeAsDouble();
    uint64_t frame = Time::frameCount();
    std::vector<std::function<void()>> due;
    for (auto it = timers_.begin(); it != timers_.end() && it->first.first <= now + 1e-9;) {
        if (it->second.frame >= frame) {  // asked for during this frame: the next one
            ++it;
            continue;
        }
        due.push_back(std::move(it->second.fn));
        it = timers_.erase(it);
    }
    for (auto& fn : due) fn();
}

}  // namespace sr
