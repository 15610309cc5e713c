#pragma once
// Tweens for game code. Each call starts a builder; the options follow as a chain and
// the tween starts when the statement ends:
//
//   Tween::MoveTo(go, {0, 2, 0}).time(0.5f).ease(EaseType::easeOutBack).onComplete("Done");
//   Tween::MoveTo(bus).x(7).local().time(0.8f).ease(EaseType::linear)
//       .onComplete("ActiveButton", handler);
//   Tween::ScaleFrom(closeBtn, Vector3(0)).time(0.5f).delay(2.5f).ease(EaseType::spring);
//   Tween::ValueTo(page, 0, 1).time(0.5f).onUpdate("OnPanelFade");
//   Tween::Stop(button);
//
// Defaults: 1 second, no delay, easeOutExpo, no loop, world coordinates, scaled time
// (a tween stands still at time scale 0 unless it is unscaled()). A from-tween puts its
// object at the start values at once and moves it back to where it stood. Completion
// and update methods are called by name on every behaviour of the target object (the
// tweened object unless another is given). A tween whose object is destroyed stops
// without a word; one whose object is inactive waits.
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/MethodKey.h"
#include "platform/tween/TweenSystem.h"

namespace sr {

class World;

class TweenBuilder {
  public:
    TweenBuilder(World* w, TweenProperty p, TweenMode m, GameObject* target);
    TweenBuilder(const TweenBuilder&) = delete;
    TweenBuilder& operator=(const TweenBuilder&) = delete;
    TweenBuilder(TweenBuilder&& o) noexcept
        : world_(o.world_), spec_(std::move(o.spec_)), id_(o.id_) {
        o.id_ = 0;
    }
    ~TweenBuilder();  // starts the tween

    // The target (or amount) of one axis; the others are left alone.
    TweenBuilder& x(float v) { return axis(0, v); }
    TweenBuilder& y(float v) { return axis(1, v); }
    TweenBuilder& z(float v) { return axis(2, v); }
    TweenBuilder& axes(const Vector3& v);  // all three

    TweenBuilder& time(float seconds);
    TweenBuilder& delay(float seconds);
    TweenBuilder& ease(EaseType e);
    // By name ("easeOutBack", "spring"); an unknown name logs one warning and keeps
    // the default.
    TweenBuilder& ease(std::string_view name);
    TweenBuilder& loop(LoopType l);
    TweenBuilder& local(bool on = true);
    TweenBuilder& unscaled(bool on = true);
    TweenBuilder& onUpdate(std::string method, GameObject* target = nullptr);
    TweenBuilder& onComplete(std::string method, GameObject* target = nullptr, CallArg arg = {});
    // Only this behaviour's method, not every behaviour on its object.
    TweenBuilder& onComplete(std::string method, Behaviour* target, CallArg arg = {});
    // The same with the method named by member pointer (platform/core/MethodKey.h).
    template <class C, class... A>
    requires std::is_base_of_v<Behaviour, C> TweenBuilder& onUpdate(void (C::*fn)(A...),
                                                                    GameObject* target = nullptr) {
        const std::string* n = RegisteredMethodName(MethodKey(fn), "onUpdate");
        return n ? onUpdate(*n, target) : *this;
    }
    template <class C, class... A, class Target>
    requires std::is_base_of_v<Behaviour, C> &&
        (std::is_convertible_v<Target*, GameObject*> || std::is_convertible_v<Target*, Behaviour*>)
            TweenBuilder& onComplete(void (C::*fn)(A...), Target* target, CallArg arg = {}) {
        const std::string* n = RegisteredMethodName(MethodKey(fn), "onComplete");
        return n ? onComplete(*n, target, std::move(arg)) : *this;
    }

    TweenId id() const { return id_; }
    operator TweenId() const { return id_; }

  private:
    friend class Tween;
    TweenBuilder& axis(int i, float v);
    World* world_;
    TweenSpec spec_;
    TweenId id_ = 0;
};

class Tween {
  public:
    // Moves: to a point, from a point back to where the object stands, or by an amount.
    static TweenBuilder MoveTo(GameObject* go);
    static TweenBuilder MoveTo(GameObject* go, const Vector3& position);
    static TweenBuilder MoveFrom(GameObject* go);
    static TweenBuilder MoveFrom(GameObject* go, const Vector3& position);
    static TweenBuilder MoveAdd(GameObject* go, const Vector3& amount);
    // Scales (local scale), the same three ways.
    static TweenBuilder ScaleTo(GameObject* go);
    static TweenBuilder ScaleTo(GameObject* go, const Vector3& scale);
    static TweenBuilder ScaleFrom(GameObject* go);
    static TweenBuilder ScaleFrom(GameObject* go, const Vector3& scale);
    static TweenBuilder ScaleAdd(GameObject* go, const Vector3& amount);
    // A number from `from` to `to`, handed to the onUpdate method on every step. The
    // tween belongs to `owner`: it stops with it.
    static TweenBuilder ValueTo(GameObject* owner, float from, float to);

    // Every tween on the object, running or still waiting out its delay.
    static void Stop(GameObject* go);
    static void Stop(TweenId id);
    static bool IsRunning(TweenId id);
    static int Count(GameObject* go);
};

}  // namespace sr
