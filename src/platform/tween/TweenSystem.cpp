/*
 * Steps the tweens of a world once a frame and calls their methods by name. Add() queues a tween
 * in pending_; OnAfterInvokes() moves the queue into active_, waits out each delay, lets Begin()
 * fix the start and end values, then has Apply() write the eased value and Finish() report the
 * end. Callbacks may add or stop tweens in the middle of a step, so additions go to pending_ only,
 * and stopping an active tween just sets its dead flag. Dead entries leave active_ when the step
 * is over.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace sr {

namespace {

Vector3 ReadProperty(GameObject* go, TweenProperty p, bool local) {
    Transform* t = go->transform();
    // Scale is local in every case; the local flag matters to positions only.
    if (p == TweenProperty::Scale) return t->localScale();
    return local ? t->localPosition() : t->position();
}

void WriteProperty(GameObject* go, TweenProperty p, bool local, uint8_t axes, const Vector3& v) {
    // Starts from the current value so that axes outside the mask keep what other tweens or game
    // code gave them: mask 5 writes x and z and puts y back as it was.
    Vector3 cur = ReadProperty(go, p, local);
    for (int i = 0; i < 3; ++i)
        if (axes & (1u << i)) cur[i] = v[i];
    Transform* t = go->transform();
    if (p == TweenProperty::Scale)
        t->setLocalScale(cur);
    else if (local)
        t->setLocalPosition(cur);
    else
        t->setPosition(cur);
}

}  // namespace

bool TweenSystem::CallOnObject(GameObject* go, const std::string& method, const CallArg& arg) {
    // Receivers are gathered as ObjPtr before the first call, and each is checked again, since one
    // handler may destroy the next. The result says whether the method was found, not whether each
    // receiver was still there to be called.
    std::vector<ObjPtr<Behaviour>> receivers;
    for (auto& c : go->components()) {
        if (c->destroyRequested()) continue;
        if (auto* b = ComponentCast<Behaviour>(c.get()); b && b->HasMethod(method))
            receivers.emplace_back(b);
    }
    // A receiver may add components or start tweens while we call the others.
    for (auto& b : receivers)
        if (b) b->CallMethod(method, arg);
    return !receivers.empty();
}

Vector3 TweenSystem::Read(const Running& r) {
    return ReadProperty(r.spec.target.get(), r.spec.property, r.spec.local);
}

TweenId TweenSystem::Add(TweenSpec spec, TweenId id) {
    // Fetched before spec is moved into r, because the steps below still need the object.
    GameObject* go = spec.target.get();
    if (!go) return 0;
    Running r;
    r.id = id ? id : nextId_++;
    r.spec = std::move(spec);
    r.spec.time = std::max(0.0f, r.spec.time);
    r.delayLeft = std::max(0.0f, r.spec.delay);
    // A tween started by another tween's callback goes on from that moment; any other
    // starts counting at its first step.
    r.fresh = !stepping_;
    if (!r.spec.onComplete.empty() && !r.spec.onCompleteTarget && !r.spec.onCompleteBehaviour)
        r.spec.onCompleteTarget = go;
    if (!r.spec.onUpdate.empty() && !r.spec.onUpdateTarget) r.spec.onUpdateTarget = go;
    if (r.spec.property != TweenProperty::Value && r.spec.mode == TweenMode::From) {
        // The object jumps to the start now, even while the tween waits out its delay,
        // and returns to where it stood.
        r.end = Read(r);
        r.start = r.end;
        for (int i = 0; i < 3; ++i)
            if (r.spec.axes & (1u << i)) r.start[i] = r.spec.value[i];
        WriteProperty(go, r.spec.property, r.spec.local, r.spec.axes, r.start);
    }
    TweenId out = r.id;
    pending_.push_back(std::move(r));
    return out;
}

// Runs once per tween, when its delay is over, so To and Add start from where the object is by
// then. From has no branch, as Add() already set both ends. With the object at (1, 2, 3) and x =
// 7, To ends at (7, 2, 3) and Add at (8, 2, 3).
void TweenSystem::Begin(Running& r) {
    r.started = true;
    const TweenSpec& s = r.spec;
    switch (s.property) {
        case TweenProperty::Value:
            r.start = Vector3(s.from, 0, 0);
            r.end = Vector3(s.to, 0, 0);
            // Returns before the conflict check: value tweens write no property, so several can
            // run on one owner.
            return;
        case TweenProperty::Position:
        case TweenProperty::Scale:
            if (s.mode == TweenMode::To) {
                r.start = Read(r);
                r.end = r.start;
                for (int i = 0; i < 3; ++i)
                    if (s.axes & (1u << i)) r.end[i] = s.value[i];
            } else if (s.mode == TweenMode::Add) {
                r.start = Read(r);
                r.end = r.start;
                for (int i = 0; i < 3; ++i)
                    if (s.axes & (1u << i)) r.end[i] += s.value[i];
            }
            StopConflicts(r);
            return;
    }
}

namespace {
// The caller has already matched property, mode and target. The delay is left out of the
// comparison, and values count only on the axes written; floats must match exactly, as they do
// when the same call is repeated with the same numbers.
bool SameTween(const TweenSpec& a, const TweenSpec& b) {
    if (a.axes != b.axes || a.time != b.time || a.ease != b.ease || a.loop != b.loop ||
        a.local != b.local || a.unscaled != b.unscaled || a.onComplete != b.onComplete ||
        a.onCompleteTarget.get() != b.onCompleteTarget.get() ||
        a.onCompleteBehaviour.get() != b.onCompleteBehaviour.get())
        return false;
    for (int i = 0; i < 3; ++i)
        if ((a.axes & (1u << i)) && a.value[i] != b.value[i]) return false;
    return true;
}
}  // namespace

// When a move or scale starts, an older running one of the same kind (to, from or add)
// on the same axes of the object gives way, so the two never fight over a value and the
// older one's completion never fires. A copy of a tween already running is dropped
// instead, so code that asks for the same tween every frame does not restart it.
void TweenSystem::StopConflicts(Running& r) {
    for (Running& o : active_) {
        if (o.id == r.id || o.dead || !o.started) continue;
        if (o.spec.property != r.spec.property || o.spec.mode != r.spec.mode) continue;
        // One shared axis is enough to stop the whole older tween: mask 3 (x and y) against 2 (y)
        // ends its x movement as well.
        if (!(o.spec.axes & r.spec.axes)) continue;
        if (o.spec.target.get() != r.spec.target.get()) continue;
        if (SameTween(o.spec, r.spec)) {
            r.dead = true;
            return;
        }
        // Only marked: this runs inside the loop over active_, where erasing would shift the
        // entries.
        o.dead = true;
    }
}

// The eased fraction isn't clamped, so back, elastic and spring curves can carry the value past
// its end. Callers must make sure the target still exists.
void TweenSystem::Apply(Running& r, float fraction) {
    const float e = Easing::Evaluate(r.spec.ease, fraction);
    if (r.spec.property != TweenProperty::Value) {
        WriteProperty(r.spec.target.get(), r.spec.property, r.spec.local, r.spec.axes,
                      r.start + (r.end - r.start) * e);
        return;
    }
    if (r.spec.onUpdate.empty()) return;
    GameObject* receiver = r.spec.onUpdateTarget.get();
    if (!receiver) return;
    const float v = r.start.x + (r.end.x - r.start.x) * e;
    const std::string method = r.spec.onUpdate;
    if (!CallOnObject(receiver, method, CallArg(v))) {
        // Nothing was called in this case, so receiver is still valid for the message.
        Log::Error("Tween update: no behaviour on \"{}\" has the method \"{}\"", receiver->path(),
                   method);
        r.spec.onUpdate.clear();  // one error per tween, not one per frame
    }
}

void TweenSystem::Finish(Running& r, bool cycleOnly) {
    // Marked before the callback, so inside it the finished tween no longer counts as running. A
    // looping tween stays alive and reports the cycle only.
    if (!cycleOnly) r.dead = true;
    if (r.spec.onComplete.empty()) return;
    // A behaviour destroyed in the meantime reads as null here; with no other receiver set, the
    // completion is dropped silently.
    if (r.spec.onCompleteBehaviour) {
        const std::string m = r.spec.onComplete;
        const CallArg a = r.spec.onCompleteArg;
        r.spec.onCompleteBehaviour->CallMethod(m, a);  // logs a name it does not have
        return;
    }
    GameObject* receiver = r.spec.onCompleteTarget.get();
    if (!receiver) return;
    const std::string method = r.spec.onComplete;
    const CallArg arg = r.spec.onCompleteArg;
    if (!CallOnObject(receiver, method, arg))
        Log::Error("Tween completion: no behaviour on \"{}\" has the method \"{}\"",
                   receiver->path(), method);
}

void TweenSystem::OnAfterInvokes() {
    // Tweens added since the last step join now, behind the older ones; those added by callbacks
    // below wait for the next frame.
    if (!pending_.empty()) {
        active_.reserve(active_.size() + pending_.size());
        for (auto& p : pending_) active_.push_back(std::move(p));
        pending_.clear();
    }
    stepping_ = true;
    const float scaledDt = Time::deltaTime();
    const float realDt = Time::unscaledDeltaTime();
    // Callbacks only append to pending_, so indexes into active_ stay valid.
    for (size_t i = 0; i < active_.size(); ++i) {
        Running& r = active_[i];
        if (r.dead) continue;
        GameObject* go = r.spec.target.get();
        // Begin() and Apply() use the target unchecked and rely on this test.
        if (!go) {
            r.dead = true;
            continue;
        }
        if (!go->activeInHierarchy()) continue;  // waits while its object is inactive
        // A tween added outside the step counts no time at first, so it shows its start value; one
        // added by a callback counts the whole next frame, which keeps chains from losing a frame.
        float dt = r.fresh ? 0.0f : (r.spec.unscaled ? realDt : scaledDt);
        // Cleared after the inactive test, so an object that wakes up later still gets its first
        // step without time.
        r.fresh = false;
        if (!r.started) {
            r.delayLeft -= dt;
            if (r.delayLeft > 0.0f) continue;
            // Time beyond the delay belongs to the tween: 0.01 s left in a 0.03 s frame starts it
            // 0.02 s in.
            dt = -r.delayLeft;
            r.delayLeft = 0.0f;
            Begin(r);
            // Begin() found an identical tween already running and dropped this one.
            if (r.dead) continue;
        }
        r.elapsed += dt;
        const float len = r.spec.time;
        // A length of zero ends at once even when looping, which also keeps the divisions below
        // from dividing by zero.
        if (len <= 0.0f || (r.spec.loop == LoopType::none && r.elapsed >= len)) {
            Apply(r, r.backwards ? 0.0f : 1.0f);
            Finish(r, false);
            continue;
        }
        bool cycled = false;
        if (r.elapsed >= len) {
            // Whole cycles passed in this step. With a length of 1, an elapsed 2.3 gives n = 2 and
            // 0.3 left; an odd n turns a ping-pong round, an even one leaves its direction as it
            // was.
            const float n = std::floor(r.elapsed / len);
            r.elapsed -= n * len;
            if (r.spec.loop == LoopType::pingPong && std::fmod(n, 2.0f) == 1.0f)
                r.backwards = !r.backwards;
            cycled = true;
        }
        const float f = r.elapsed / len;
        Apply(r, r.backwards ? 1.0f - f : f);
        // The update method called by Apply() may have stopped this tween, and then no cycle is
        // reported. Several cycles in one long frame give one call.
        if (cycled && !r.dead) Finish(r, true);
    }
    stepping_ = false;
    std::erase_if(active_, [](const Running& r) { return r.dead; });
}

// An active tween is only marked, as this may be called from within the step; pending_ isn't being
// walked then and can shrink at once. A from-tween stopped during its delay leaves its object at
// the start values.
void TweenSystem::Stop(TweenId id) {
    for (auto& r : active_)
        if (r.id == id) r.dead = true;
    for (auto& r : pending_)
        if (r.id == id) r.dead = true;
    std::erase_if(pending_, [](const Running& r) { return r.dead; });
}

void TweenSystem::StopAll(const GameObject* go) {
    // Needed because a tween whose object was destroyed also holds null and would match.
    if (!go) return;
    for (auto& r : active_)
        if (r.spec.target.get() == go) r.dead = true;
    std::erase_if(pending_, [go](const Running& r) { return r.spec.target.get() == go; });
}

void TweenSystem::StopAll() {
    for (auto& r : active_) r.dead = true;
    pending_.clear();
}

bool TweenSystem::IsRunning(TweenId id) const {
    // Entries that are stopped or have lost their object stay in active_ until the next step, so
    // both are tested here.
    for (auto& r : active_)
        if (r.id == id && !r.dead && r.spec.target) return true;
    for (auto& r : pending_)
        if (r.id == id && r.spec.target) return true;
    return false;
}

int TweenSystem::CountOn(const GameObject* go) const {
    int n = 0;
    for (auto& r : active_)
        if (!r.dead && go && r.spec.target.get() == go) ++n;
    for (auto& r : pending_)
        if (go && r.spec.target.get() == go) ++n;
    return n;
}

size_t TweenSystem::count() const {
    size_t n = pending_.size();
    // Stopped tweens may still be in the list, so its size alone would count too many.
    for (auto& r : active_)
        if (!r.dead && r.spec.target) ++n;
    return n;
}

}  // namespace sr
