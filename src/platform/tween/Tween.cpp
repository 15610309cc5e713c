/*
 * Collects the options of one tween in a TweenSpec and hands it to the TweenSystem of the current
 * world. A Tween factory makes the builder, whose constructor reserves an id; the chained calls
 * fill in spec_; the destructor adds the tween, so nothing happens to the object before the
 * builder dies. The stop and query calls go straight to the same system and do nothing, or answer
 * false or 0, when no world is running.
 */
#include "platform/tween/Tween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"

namespace sr {

// A null target reserves no id, and the destructor then drops the tween without a message.
TweenBuilder::TweenBuilder(World* w, TweenProperty p, TweenMode m, GameObject* target) : world_(w) {
    spec_.property = p;
    spec_.mode = m;
    spec_.target = target;
    if (!world_) {
        Log::Error("Tween: no world is running");
        return;
    }
    if (target) id_ = world_->system<TweenSystem>().ReserveId();
}

// A zero id also marks a builder that was moved from, so only the last holder adds the tween. A
// builder kept in a variable starts its tween at the end of the scope; until then its id is valid
// but not running.
TweenBuilder::~TweenBuilder() {
    if (!world_ || !id_ || !spec_.target) return;
    // Value tweens have no axes; for the others an empty mask means no x(), y(), z() or axes() was
    // called.
    if (spec_.property != TweenProperty::Value && spec_.axes == 0) {
        Log::Warning("Tween on \"{}\": no value given, nothing to do", spec_.target->path());
        return;
    }
    world_->system<TweenSystem>().Add(std::move(spec_), id_);
}

TweenBuilder& TweenBuilder::axis(int i, float v) {
    spec_.value[i] = v;
    // Bits add up over the chain: x then z gives 1 | 4 = 5, and y keeps whatever it has.
    spec_.axes |= static_cast<uint8_t>(1u << i);
    return *this;
}

TweenBuilder& TweenBuilder::axes(const Vector3& v) {
    spec_.value = v;
    spec_.axes = kAxesAll;
    return *this;
}

// Add() raises a negative time to 0, and a tween of 0 seconds reaches its end on the step it
// begins.
TweenBuilder& TweenBuilder::time(float seconds) {
    spec_.time = seconds;
    return *this;
}

TweenBuilder& TweenBuilder::delay(float seconds) {
    spec_.delay = seconds;
    return *this;
}

TweenBuilder& TweenBuilder::ease(EaseType e) {
    spec_.ease = e;
    return *this;
}

TweenBuilder& TweenBuilder::ease(std::string_view name) {
    // FromName leaves spec_.ease untouched when it fails, so there is nothing to restore here.
    if (!Easing::FromName(name, spec_.ease))
        Log::Warning("Tween: unknown easing \"{}\", using {}", name, EnumName(Easing::kDefault));
    return *this;
}

TweenBuilder& TweenBuilder::loop(LoopType l) {
    spec_.loop = l;
    return *this;
}

TweenBuilder& TweenBuilder::local(bool on) {
    spec_.local = on;
    return *this;
}

TweenBuilder& TweenBuilder::unscaled(bool on) {
    spec_.unscaled = on;
    return *this;
}

// Only value tweens call this method. A null target becomes the tweened object in Add().
TweenBuilder& TweenBuilder::onUpdate(std::string method, GameObject* target) {
    spec_.onUpdate = std::move(method);
    spec_.onUpdateTarget = target;
    return *this;
}

TweenBuilder& TweenBuilder::onComplete(std::string method, GameObject* target, CallArg arg) {
    spec_.onComplete = std::move(method);
    spec_.onCompleteTarget = target;
    // Each overload clears the other's receiver, so the last onComplete() in a chain wins;
    // Finish() would otherwise prefer a behaviour left from an earlier call.
    spec_.onCompleteBehaviour = nullptr;
    spec_.onCompleteArg = std::move(arg);
    return *this;
}

// With a null behaviour both receivers are empty, and Add() falls back to every behaviour of the
// tweened object.
TweenBuilder& TweenBuilder::onComplete(std::string method, Behaviour* target, CallArg arg) {
    spec_.onComplete = std::move(method);
    spec_.onCompleteTarget = nullptr;
    spec_.onCompleteBehaviour = target;
    spec_.onCompleteArg = std::move(arg);
    return *this;
}

namespace {
TweenBuilder Make(TweenProperty p, TweenMode m, GameObject* go) {
    return TweenBuilder(World::current(), p, m, go);
}
}  // namespace

TweenBuilder Tween::MoveTo(GameObject* go) {
    return Make(TweenProperty::Position, TweenMode::To, go);
}
TweenBuilder Tween::MoveTo(GameObject* go, const Vector3& position) {
    auto b = Make(TweenProperty::Position, TweenMode::To, go);
    // Needs a named builder: axes() returns a reference and builders can't be copied. Returning b
    // hands the reserved id on, so the tween still starts at the end of the caller's statement.
    b.axes(position);
    return b;
}
TweenBuilder Tween::MoveFrom(GameObject* go) {
    return Make(TweenProperty::Position, TweenMode::From, go);
}
// The jump to the given position happens when the builder dies, after options such as local() are
// known.
TweenBuilder Tween::MoveFrom(GameObject* go, const Vector3& position) {
    auto b = Make(TweenProperty::Position, TweenMode::From, go);
    b.axes(position);
    return b;
}
// The amount counts from where the object stands once the delay is over, not from where it stands
// now.
TweenBuilder Tween::MoveAdd(GameObject* go, const Vector3& amount) {
    auto b = Make(TweenProperty::Position, TweenMode::Add, go);
    b.axes(amount);
    return b;
}
TweenBuilder Tween::ScaleTo(GameObject* go) {
    return Make(TweenProperty::Scale, TweenMode::To, go);
}
TweenBuilder Tween::ScaleTo(GameObject* go, const Vector3& scale) {
    auto b = Make(TweenProperty::Scale, TweenMode::To, go);
    b.axes(scale);
    return b;
}
TweenBuilder Tween::ScaleFrom(GameObject* go) {
    return Make(TweenProperty::Scale, TweenMode::From, go);
}
TweenBuilder Tween::ScaleFrom(GameObject* go, const Vector3& scale) {
    auto b = Make(TweenProperty::Scale, TweenMode::From, go);
    b.axes(scale);
    return b;
}
TweenBuilder Tween::ScaleAdd(GameObject* go, const Vector3& amount) {
    auto b = Make(TweenProperty::Scale, TweenMode::Add, go);
    b.axes(amount);
    return b;
}
TweenBuilder Tween::ValueTo(GameObject* owner, float from, float to) {
    auto b = Make(TweenProperty::Value, TweenMode::To, owner);
    // No chained option sets these two, so they are written directly, as a friend of the builder.
    b.spec_.from = from;
    b.spec_.to = to;
    return b;
}

// Reaches only tweens already added; one whose builder is still alive starts afterwards all the
// same.
void Tween::Stop(GameObject* go) {
    if (World* w = World::current()) w->system<TweenSystem>().StopAll(go);
}
// Ids count from 1 within a world's system, so 0 matches nothing and an id only has meaning in the
// world that gave it.
void Tween::Stop(TweenId id) {
    if (World* w = World::current()) w->system<TweenSystem>().Stop(id);
}
bool Tween::IsRunning(TweenId id) {
    World* w = World::current();
    return w && w->system<TweenSystem>().IsRunning(id);
}
int Tween::Count(GameObject* go) {
    World* w = World::current();
    return w ? w->system<TweenSystem>().CountOn(go) : 0;
}

}  // namespace sr
