#pragma once
// Routines: C++20 coroutines owned by a behaviour and resumed by the frame loop after
// the Update pass. A routine stops when its object is deactivated or destroyed.
//
//   Routine Blink::Run() {
//       for (;;) { Toggle(); co_await WaitForSeconds(0.5f); }
//   }
//   StartCoroutine(Run());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace sr {

class Behaviour;
using RoutineId = uint64_t;

struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledUntil, UnscaledUntil, Condition };
    Kind kind = Kind::None;
    double until = 0;         // time (scaled or unscaled) at which the wait ends
    uint64_t afterFrame = 0;  // never resumes on the frame it suspended in
    std::function<bool()> condition;
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Behaviour* owner = nullptr;
        std::shared_ptr<bool> done = std::make_shared<bool>(false);
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { *done = true; }
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it as a routine of the same behaviour and waits until
    // it has finished.
    struct Awaiter {
        Handle child;
        std::shared_ptr<bool> childDone;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() &&;

  private:
    Handle h_;
};

// Seconds of scaled game time: stands still at time scale 0.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// The next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Until the condition holds (checked once a frame), e.g. a download or a load finishing.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace sr
