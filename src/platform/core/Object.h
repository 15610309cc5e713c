#pragma once
// Base of everything that lives in a scene, and the safe reference to it. A destroyed
// object's references read as null, so behaviours can keep pointers to objects that a
// scene change or a Destroy() may remove.
#include <cstdint>
#include <memory>

namespace sr {

class Object;

struct ObjectAnchor {
    Object* object = nullptr;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t instanceId() const { return id_; }
    const std::shared_ptr<ObjectAnchor>& anchor() const { return anchor_; }
    // True once Destroy() was asked for; the object goes at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

  protected:
    friend class World;
    bool destroyRequested_ = false;

  private:
    uint64_t id_;
    std::shared_ptr<ObjectAnchor> anchor_;
};

// A reference that turns null when its object is destroyed.
template <class T>
class ObjPtr {
  public:
    ObjPtr() = default;
    ObjPtr(std::nullptr_t) {}
    ObjPtr(T* p) {
        if (p) anchor_ = static_cast<const Object*>(p)->anchor();
    }
    template <class U>
    ObjPtr(const ObjPtr<U>& other) : ObjPtr(static_cast<T*>(other.get())) {}

    T* get() const {
        return anchor_ && anchor_->object ? static_cast<T*>(anchor_->object) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    bool operator==(const ObjPtr& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { anchor_.reset(); }

  private:
    std::shared_ptr<ObjectAnchor> anchor_;
};

}  // namespace sr
