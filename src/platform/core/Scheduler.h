#pragma once
// A world's delayed calls (Invoke by method name, once or repeating, on scaled time) and
// its routines (coroutines owned by a behaviour). The world runs both once a frame,
// after the Update pass: routines first, then the calls that fell due.
//
// A call or routine added during a pass runs on a following pass; both hold their owner
// through an ObjPtr, so an owner destroyed meanwhile simply drops out.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace sr {

class Behaviour;

class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // ---- delayed calls ----
    // A method the type does not register (or one taking an argument) is one logged error.
    void ScheduleInvoke(Behaviour* b, const std::string& method, float delay, float repeat);
    // Every pending call of `b`, or only those of `method` when it is given.
    void CancelInvoke(const Behaviour* b, const std::string* method);
    bool IsInvoking(const Behaviour* b, const std::string* method) const;
    size_t pendingInvokeCount() const { return invokes_.size(); }
    // Calls the ones due; nothing at time scale 0. A call made this frame waits for the next.
    void RunInvokes();

    // ---- routines ----
    // Runs the routine to its first wait at once; 0 when it was already finished.
    RoutineId StartRoutine(Behaviour* owner, Routine r);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Behaviour* owner);
    size_t runningRoutineCount() const;
    // Resumes every routine whose wait is over.
    void RunRoutines();

  private:
    struct InvokeEntry {
        ObjPtr<Behaviour> target;
        const Behaviour* raw;
        std::string method;
        float repeat;
        uint64_t frame;
        bool cancelled = false;
    };
    struct RoutineSlot {
        RoutineId id;
        ObjPtr<Behaviour> owner;
        const Behaviour* rawOwner;
        Routine::Handle handle;
        bool running = false;
        bool stop = false;
    };
    bool ResumeRoutine(size_t idx);
    // Ends a routine now, or at its next wait when it is the one running.
    static void Stop(RoutineSlot& s);

    std::multimap<std::pair<double, uint64_t>, std::shared_ptr<InvokeEntry>> invokes_;
    uint64_t invokeSeq_ = 0;
    std::vector<RoutineSlot> routines_;
    RoutineId nextRoutineId_ = 1;
};

}  // namespace sr
