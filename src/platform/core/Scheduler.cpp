#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"

namespace sr {

// Routines end with their owners, which the world destroys before its scheduler.
Scheduler::~Scheduler() = default;

// ---------------------------------------------------------------- delayed calls

void Scheduler::ScheduleInvoke(Behaviour* b, const std::string& method, float delay, float repeat) {
    const MethodDesc* m = b->typeDesc() ? b->typeDesc()->FindMethod(method) : nullptr;
    if (!m || m->arg != ArgKind::None) {
        Log::Error("Trying to Invoke method: {}.{} couldn't be called.", b->typeName(), method);
        return;
    }
    auto e = std::make_shared<InvokeEntry>();
    e->target = b;
    e->raw = b;
    e->method = method;
    // A negative repeat means a single call, as RunInvokes requeues only for values from 0 up; 0
    // repeats on every frame.
    e->repeat = repeat;
    e->frame = Time::frameCount();
    // The sequence number keeps calls due at the same time in the order they were scheduled. A
    // negative delay counts as 0.
    invokes_.emplace(std::make_pair(Time::timeAsDouble() + std::max(0.0f, delay), invokeSeq_++),
                     std::move(e));
}

void Scheduler::CancelInvoke(const Behaviour* b, const std::string* method) {
    for (auto it = invokes_.begin(); it != invokes_.end();) {
        auto& e = *it->second;
        if (e.raw == b && (!method || e.method == *method)) {
            e.cancelled = true;
            it = invokes_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Scheduler::IsInvoking(const Behaviour* b, const std::string* method) const {
    for (auto& [k, e] : invokes_)
        if (e->raw == b && !e->cancelled && (!method || e->method == *method)) return true;
    return false;
}

void Scheduler::RunInvokes() {
    if (Time::timeScale() <= 0.0f) return;
    double now = Time::timeAsDouble();
    uint64_t frame = Time::frameCount();
    std::vector<std::pair<double, std::shared_ptr<InvokeEntry>>> due;
    for (auto it = invokes_.begin(); it != invokes_.end() && it->first.first <= now;) {
        // The map is sorted, so the loop stops at the first call not yet due. One scheduled in
        // this frame is passed over even when due: a zero delay asked for in frame 10 runs in
        // frame 11.
        if (it->second->frame < frame) {
            due.emplace_back(it->first.first, std::move(it->second));
            it = invokes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [when, e] : due) {
        if (e->cancelled || !e->target) continue;
        if (e->repeat >= 0.0f) {
            // Counted from the due time, not from now, so repeats do not drift: due at 1.0 with
            // repeat 0.5 and run at 1.1, the next is 1.5. Run as late as 3.0, the next is 3.0, so
            // missed repeats are dropped rather than made up in a burst.
            double next = std::max(when + e->repeat, now);
            e->frame = frame;
            // Requeued before the call, so the method can cancel its own repetition and IsInvoking
            // already sees the next one.
            invokes_.emplace(std::make_pair(next, invokeSeq_++), e);
        }
        e->target->CallMethod(e->method);
    }
}

// ---------------------------------------------------------------- routines

RoutineId Scheduler::StartRoutine(Behaviour* owner, Routine r) {
    // From here the slot owns the coroutine, and whoever ends it must destroy the handle and null
    // it.
    Routine::Handle h = r.release();
    if (!h) return 0;
    h.promise().owner = owner;
    RoutineId id = nextRoutineId_++;
    routines_.push_back(RoutineSlot{id, owner, owner, h});
    ResumeRoutine(routines_.size() - 1);
    // A routine that ends within this first run still gets an id; stopping that id later does
    // nothing, as its slot has no handle.
    return id;
}

// Takes an index because the body may start routines and move the slots, which would leave a
// reference dangling. The running flag makes Stop wait, since a coroutine must not be destroyed
// while it executes.
bool Scheduler::ResumeRoutine(size_t idx) {
    Routine::Handle h = routines_[idx].handle;
    routines_[idx].running = true;
    h.resume();
    RoutineSlot& s = routines_[idx];  // the vector may have grown
    s.running = false;
    if (h.done() || s.stop) {
        h.destroy();
        s.handle = nullptr;
        return false;
    }
    return true;
}

void Scheduler::Stop(RoutineSlot& s) {
    if (s.running) {
        s.stop = true;
    } else {
        s.handle.destroy();
        s.handle = nullptr;
    }
}

void Scheduler::StopRoutine(RoutineId id) {
    for (auto& s : routines_)
        if (s.id == id && s.handle) Stop(s);
}

void Scheduler::StopRoutinesOf(const Behaviour* owner) {
    for (auto& s : routines_)
        if (s.rawOwner == owner && s.handle) Stop(s);
}

size_t Scheduler::runningRoutineCount() const {
    size_t n = 0;
    for (auto& s : routines_)
        if (s.handle && !s.stop) ++n;
    return n;
}

void Scheduler::RunRoutines() {
    uint64_t frame = Time::frameCount();
    bool scaledRuns = Time::timeScale() > 0.0f;
    size_t n = routines_.size();
    // The count is fixed beforehand, so routines started during the pass, which have already run
    // to their first wait, are not resumed again in it.
    for (size_t i = 0; i < n; ++i) {
        RoutineSlot& s = routines_[i];
        if (!s.handle || s.running) continue;
        if (!s.owner) {
            s.handle.destroy();
            s.handle = nullptr;
            continue;
        }
        const RoutineWait& w = s.handle.promise().wait;
        // The wait names the last frame it must sit out: with afterFrame 10 the routine is not
        // considered before frame 11.
        if (w.afterFrame >= frame) continue;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::NextFrame:
                ready = true;
                break;
            case RoutineWait::Kind::ScaledUntil:
                // At time scale 0 a scaled wait holds even if its time has passed, while unscaled
                // waits and conditions go on.
                ready = scaledRuns && Time::timeAsDouble() >= w.until;
                break;
            case RoutineWait::Kind::UnscaledUntil:
                ready = Time::unscaledTimeAsDouble() >= w.until;
                break;
            case RoutineWait::Kind::Condition:
                ready = !w.condition || w.condition();
                break;
        }
        if (ready) ResumeRoutine(i);
    }
    // Slots are erased only after the loop, so the indices used by it and by ResumeRoutine stay
    // valid.
    std::erase_if(routines_, [](const RoutineSlot& s) { return !s.handle; });
}

}  // namespace sr
