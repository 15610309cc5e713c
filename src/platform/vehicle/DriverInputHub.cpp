/*
 * Keeps the latest cleaned record of each source and merges them on demand in Combined. The gear
 * is held apart from the records, so it outlives the source that chose it.
 */
#include "platform/vehicle/DriverInputHub.h"

#include <algorithm>
#include <cmath>

namespace sr {

namespace {
// Non-finite values become 0 first, because clamp would let NaN through and it would spoil the
// sum.
float Clean(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : 0.0f; }
}  // namespace

void DriverInputHub::Set(std::string_view source, const DriverInput& in) {
    DriverInput v = in;
    v.steer = Clean(v.steer, -1.0f, 1.0f);
    v.throttle = Clean(v.throttle, 0.0f, 1.0f);
    v.brake = Clean(v.brake, 0.0f, 1.0f);
    for (auto& [name, rec] : sources_) {
        if (name != source) continue;
        // Compared with this source's own last record, not with gear_, so a source repeating Drive
        // every frame does not undo a SetGear to Reverse.
        if (rec.gear != v.gear) gear_ = v.gear;
        rec = v;
        return;
    }
    // A source's first record sets no gear: a keyboard that starts writing while the
    // dashboard is in reverse must not throw the bus back into drive.
    sources_.emplace_back(std::string(source), v);
}

const DriverInput* DriverInputHub::Get(std::string_view source) const {
    // The pointer goes into the vector: adding or releasing a source can invalidate it.
    for (const auto& [name, rec] : sources_)
        if (name == source) return &rec;
    return nullptr;
}

void DriverInputHub::Release(std::string_view source) {
    std::erase_if(sources_, [&](const auto& p) { return p.first == source; });
}

void DriverInputHub::ReleaseAll() { sources_.clear(); }

std::vector<std::string> DriverInputHub::sources() const {
    std::vector<std::string> out;
    for (const auto& p : sources_) out.push_back(p.first);
    return out;
}

DriverInput DriverInputHub::Combined() const {
    DriverInput c;
    for (const auto& [name, rec] : sources_) {
        c.steer += rec.steer;
        c.throttle = std::max(c.throttle, rec.throttle);
        c.brake = std::max(c.brake, rec.brake);
        c.handbrake = c.handbrake || rec.handbrake;
    }
    // Clamped after the sum, so 0.8 and 0.6 give 1, while 1 and -1 give 0.
    c.steer = std::clamp(c.steer, -1.0f, 1.0f);
    c.gear = gear_;
    return c;
}

}  // namespace sr
