#include "platform/tween/PathMover.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/tween/TweenSystem.h"

namespace sr {

// The strings are the registry's keys, separate from the C++ names: a changed string no longer
// matches data or callers that use the old one.
void PathMover::Describe(TypeInfo<PathMover>& t) {
    t.field("points", &PathMover::points)
        .field("nodes", &PathMover::nodes)
        .field("path", &PathMover::path)
        .field("speed", &PathMover::speed)
        .field("duration", &PathMover::duration)
        .field("delay", &PathMover::delay)
        .field("loopType", &PathMover::loopType)
        .field("closed", &PathMover::closed)
        .field("orientToPath", &PathMover::orientToPath)
        .field("lookAhead", &PathMover::lookAhead)
        .field("startAtFirstPoint", &PathMover::startAtFirstPoint)
        .field("playOnStart", &PathMover::playOnStart)
        .field("onComplete", &PathMover::onComplete)
        .method("Pause", &PathMover::Pause)
        .method("Resume", &PathMover::Resume)
        .method("Play", &PathMover::Play);
}

// Also the reset for a new run: Play() and SetPoints() call it again, which clears finished_ and
// starts the delay over.
void PathMover::Build() {
    route_.clear();
    if (!points.empty()) {
        route_ = points;
    } else if (!nodes.empty()) {
        for (auto& n : nodes)
            if (n) route_.push_back(n->transform()->position());
    } else if (path) {
        for (Transform* c : path->transform()->children()) route_.push_back(c->position());
    }
    // Inserted before the path is closed, so a closed route returns to where the object stood, not
    // to the first waypoint.
    if (!startAtFirstPoint) route_.insert(route_.begin(), transform()->position());
    if (closed && route_.size() > 1) route_.push_back(route_.front());
    // Running lengths: points (0,0,0), (3,0,0), (3,4,0) give 0, 3, 7 and a total_ of 7.
    cumulative_.assign(route_.size(), 0.0f);
    for (size_t i = 1; i < route_.size(); ++i)
        cumulative_[i] = cumulative_[i - 1] + V3::Distance(route_[i - 1], route_[i]);
    total_ = cumulative_.empty() ? 0.0f : cumulative_.back();
    distance_ = 0.0f;
    backwards_ = false;
    finished_ = false;
    delayLeft_ = std::max(0.0f, delay);
}

void PathMover::Start() {
    Build();
    ready_ = true;
    firstFrame_ = true;
    // playRequested_ keeps a Play() or Resume() made before Start(), even with playOnStart off.
    // paused_ is left alone, so an early Pause() holds too.
    playing_ = playRequested_ || playOnStart;
    if (route_.size() < 2 || total_ <= 0.0f) {
        Log::Warning("PathMover on \"{}\": the path needs two or more distinct points",
                     gameObject()->path());
        playing_ = false;
        return;
    }
    if (duration <= 0.0f && speed <= 0.0f) {
        Log::Warning("PathMover on \"{}\": speed {} and no duration, it stays put",
                     gameObject()->path(), speed);
        playing_ = false;
        return;
    }
    // Done whether or not it plays, so a waiting or delayed mover already stands at the start of
    // its route.
    Place();
}

// Goes on from the current distance_; a finished mover stays finished, and only a rebuild through
// Play() or SetPoints() runs it again.
void PathMover::Resume() {
    paused_ = false;
    playRequested_ = true;
    if (ready_ && !finished_ && route_.size() >= 2) playing_ = true;
}

void PathMover::Play() {
    paused_ = false;
    playRequested_ = true;
    if (!ready_) return;
    Build();
    playing_ = route_.size() >= 2 && total_ > 0.0f;
    if (playing_) Place();
}

// Keeps the playing and paused state. Reaching the end leaves playing_ set, so new points send a
// finished mover off again. An empty list makes Build() fall back to nodes or path.
void PathMover::SetPoints(std::vector<Vector3> pts) {
    points = std::move(pts);
    if (!ready_) return;
    const bool was = playing_;
    Build();
    playing_ = was && route_.size() >= 2 && total_ > 0.0f;
    if (route_.size() >= 2) Place();
}

Vector3 PathMover::PointAt(float d) const {
    if (route_.empty()) return transform()->position();
    if (d <= 0.0f) return route_.front();
    if (d >= total_) return route_.back();
    // The early returns keep d inside the route, so i has a point on both sides. With lengths 0,
    // 3, 7 and d = 5, i is 2 and f is (5 - 3) / 4 = 0.5. Repeated points are skipped, as the
    // search wants a strictly greater length.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    size_t i = static_cast<size_t>(it - cumulative_.begin());  // 1 .. size-1
    const float seg = cumulative_[i] - cumulative_[i - 1];
    const float f = seg > 0.0f ? (d - cumulative_[i - 1]) / seg : 0.0f;
    return route_[i - 1] + (route_[i] - route_[i - 1]) * f;
}

float PathMover::NearestDistance(const Vector3& p) const {
    float best = -1.0f, at = 0.0f;
    for (size_t i = 1; i < route_.size(); ++i) {
        const Vector3 a = route_[i - 1], ab = route_[i] - a;
        const float len2 = glm::dot(ab, ab);
        const float f = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const float d = V3::Distance(p, a + ab * f);
        if (best < 0.0f || d < best) {
            best = d;
            at = cumulative_[i - 1] + f * (cumulative_[i] - cumulative_[i - 1]);
        }
    }
    return at;
}

void PathMover::SeekTo(float d) {
    if (!ready_ || route_.size() < 2 || total_ <= 0.0f) return;
    distance_ = std::clamp(d, 0.0f, total_);
    delayLeft_ = 0.0f;
    backwards_ = false;
    if (finished_) {
        finished_ = false;
        playing_ = true;
    }
    Place();
}

void PathMover::Place() {
    Transform* t = transform();
    const Vector3 here = PointAt(distance_);
    t->setPosition(here);
    if (!orientToPath) return;
    // Look a little ahead along the way we travel; at the ends, along the last piece.
    const float step = std::max(lookAhead, 0.01f);
    const float dir = backwards_ ? -1.0f : 1.0f;
    float ahead = distance_ + dir * step;
    Vector3 facing;
    // Only a closed loop can look past its end to its beginning: with a length of 10, standing at
    // 9.5 and looking 1 ahead, it faces the point at 0.5.
    const bool wraps = closed && loopType == LoopType::loop;
    if (wraps && total_ > 0.0f) ahead = std::fmod(ahead + total_, total_);
    if (!wraps && (ahead > total_ || ahead < 0.0f))
        facing = dir * (PointAt(std::clamp(distance_ + dir * step, 0.0f, total_)) -
                        PointAt(std::clamp(distance_ - dir * step, 0.0f, total_)));
    else
        facing = PointAt(ahead) - here;
    if (wraps && glm::dot(facing, facing) < 1e-10f) return;
    if (glm::dot(facing, facing) > 1e-10f) t->setRotation(Quat::LookRotation(facing));
}

void PathMover::Update() {
    if (firstFrame_) {
        firstFrame_ = false;
        return;
    }
    if (!isPlaying()) return;
    float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // The part of the frame left after the delay goes into movement: 0.01 s to wait in a 0.03
        // s frame leaves 0.02 s of travel.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    // Worked out each frame, so a changed speed or duration takes effect at once. A length of 20
    // with a duration of 4 gives 5 units a second.
    const float v = duration > 0.0f ? total_ / duration : speed;
    distance_ += (backwards_ ? -v : v) * dt;
    if (distance_ >= total_ || distance_ < 0.0f) {
        switch (loopType) {
            case LoopType::none:
                distance_ = std::clamp(distance_, 0.0f, total_);
                finished_ = true;
                break;
            case LoopType::loop:
                // Keeps the overshoot, so the pace is even across the seam: 10.5 on a length of 10
                // becomes 0.5.
                distance_ = std::fmod(distance_, total_);
                if (distance_ < 0.0f) distance_ += total_;
                break;
            case LoopType::pingPong: {
                // Bounce off the end; a very long frame may bounce more than once.
                float d = std::fmod(std::fabs(distance_), 2.0f * total_);
                // The way there and back is one cycle of twice the length. With a length of 10, 13
                // becomes 7 on the way back, and -2 becomes 2 going forward.
                backwards_ = d > total_;
                distance_ = backwards_ ? 2.0f * total_ - d : d;
                if (distance_ == total_) backwards_ = true;
                break;
            }
        }
    }
    Place();
    // Called last, with the object already at its end point, so a handler that calls Play() has
    // its restart left intact.
    if (finished_ && !onComplete.empty()) {
        if (!TweenSystem::CallOnObject(gameObject(), onComplete, {}))
            Log::Error("PathMover on \"{}\": no behaviour has the method \"{}\"",
                       gameObject()->path(), onComplete);
    }
}

}  // namespace sr
