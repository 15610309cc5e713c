/*
 * Suspends a routine by writing a RoutineWait into its promise, which states what must come true
 * before it goes on. Awaiting another routine hands the child to the parent's owner and makes the
 * parent wait on a done flag that both share.
 */
#include "platform/core/Routine.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace sr {

// Sets the flag and does not rethrow, so a parent awaiting this routine goes on after the error is
// logged.
void Routine::promise_type::unhandled_exception() {
    *done = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine stopped by an error: {}", e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown error");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

Routine::Awaiter Routine::operator co_await() && {
    Handle h = release();
    return Awaiter{h, h ? h.promise().done : nullptr};
}

void Routine::Awaiter::await_suspend(Handle parent) {
    auto& pp = parent.promise();
    // A shared copy, because the flag must outlive the child's frame, which can be gone when the
    // parent's condition is checked.
    auto flag = childDone;
    pp.wait =
        RoutineWait{RoutineWait::Kind::Condition, 0, Time::frameCount(), [flag] { return *flag; }};
    if (pp.owner) {
        pp.owner->StartCoroutine(Routine(child));
    } else {
        // With no owner to run the child it is dropped, and the flag is set so that the parent's
        // wait can still end.
        child.destroy();
        *flag = true;
    }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::ScaledUntil, Time::timeAsDouble() + seconds,
                                   Time::frameCount(), nullptr};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait =
        RoutineWait{RoutineWait::Kind::UnscaledUntil, Time::unscaledTimeAsDouble() + seconds,
                    Time::frameCount(), nullptr};
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::NextFrame, 0, Time::frameCount(), nullptr};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Condition, 0, Time::frameCount(), condition};
}

}  // namespace sr
