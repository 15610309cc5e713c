#pragma once
// A list of callbacks. Subscribe() returns a connection that unsubscribes when it goes
// out of scope, so a behaviour that keeps its connection as a member cannot be called
// after it is gone.
#include <functional>
#include <memory>
#include <vector>

namespace sr {

class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> off) : off_(std::move(off)) {}
    Connection(Connection&& o) noexcept : off_(std::move(o.off_)) { o.off_ = nullptr; }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            off_ = std::move(o.off_);
            o.off_ = nullptr;
        }
        return *this;
    }
    ~Connection() { Disconnect(); }
    void Disconnect() {
        if (off_) off_();
        off_ = nullptr;
    }

  private:
    std::function<void()> off_;
};

template <class... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;
    [[nodiscard]] Connection Subscribe(Fn fn) {
        auto slot = std::make_shared<Slot>(Slot{std::move(fn), true});
        slots_->push_back(slot);
        std::weak_ptr<Slot> weak = slot;
        return Connection([weak] {
            if (auto s = weak.lock()) s->live = false;
        });
    }
    void operator()(Args... args) {
        // Copy: callbacks may subscribe or unsubscribe while we call them.
        auto copy = *slots_;
        for (auto& s : copy)
            if (s->live) s->fn(args...);
        std::erase_if(*slots_, [](const std::shared_ptr<Slot>& s) { return !s->live; });
    }
    void Clear() { slots_->clear(); }

  private:
    struct Slot {
        Fn fn;
        bool live;
    };
    std::shared_ptr<std::vector<std::shared_ptr<Slot>>> slots_ =
        std::make_shared<std::vector<std::shared_ptr<Slot>>>();
};

}  // namespace sr
