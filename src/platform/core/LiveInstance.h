#pragma once
// "The live X" of a class one scene object stands for at a time (the HUD, the level
// manager, a menu page, the kit): kept in the class's static Instance and set when the
// object wakes. It reads null from the moment its object is being destroyed (its own
// OnDestroy and the others' in the same teardown already see none) and after, so no
// scene change or test resets it by hand.
#include "platform/core/Object.h"

namespace sr {

template <class T>
class LiveInstance {
  public:
    // The newest object takes the place, as when a scene loads over another.
    void Take(T* self) { held_ = self; }
    // Takes the place only while no live object holds it.
    void TakeIfFree(T* self) {
        if (!get()) held_ = self;
    }
    // Gives the place up, if `self` holds it (a page that is live only while shown).
    void Leave(const T* self) {
        if (held_.get() == self) held_.reset();
    }
    // Gives the place up whoever holds it.
    void Clear() { held_.reset(); }
    // `self` took the place last, even while it is being destroyed: what its OnDestroy
    // asks before taking down what it alone set up.
    bool HeldBy(const T* self) const { return self && held_.get() == self; }

    T* get() const {
        T* p = held_.get();
        return p && !static_cast<const Object*>(p)->destroyRequested() ? p : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

  private:
    ObjPtr<T> held_;
};

}  // namespace sr
