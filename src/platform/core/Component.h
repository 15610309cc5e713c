#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/CallArg.h"
#include "platform/core/Object.h"

namespace sr {

class GameObject;
class Transform;
struct TypeDesc;
// What a component type's static Describe() fills (platform/core/TypeInfo.h); declared
// here so a component's header names it without the whole description machinery.
template <class T>
class TypeInfo;

class Component : public Object {
  public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;
    // The registered type of this component (null for unregistered test types).
    const TypeDesc* typeDesc() const { return type_; }
    std::string typeName() const;
    // The lifecycle hooks its type overrides (HookBits).
    uint32_t hookMask() const { return hookMask_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Checks that need the whole scene in place (references resolved); a non-empty
    // result fails the load with the object named.
    virtual std::string ValidateLoaded() const { return {}; }

  protected:
    friend class GameObject;
    friend class World;
    friend class TypeRegistry;
    friend class SceneLoader;
    GameObject* gameObject_ = nullptr;
    const TypeDesc* type_ = nullptr;
    uint32_t hookMask_ = 0;
    // Dense number of this object's concrete class, given when it is attached.
    uint32_t classIndex_ = 0;

    template <class T>
    friend T* ComponentCast(Component* c);
};

namespace detail {
// The dense number of a concrete component class (0 is kept for "not attached yet").
uint32_t ComponentClassIndex(const std::type_info& t);
}  // namespace detail

// `c` as a T, or null. Lookups run every frame over every component of an object, and a
// failing dynamic_cast walks the whole class tree comparing type names: the answer is
// worked out once per concrete class and kept. Components are looked up on the main
// thread only.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    const uint32_t k = c->classIndex_;
    if (k == 0) return dynamic_cast<T*>(c);
    if constexpr (std::is_base_of_v<Component, T>) {
        // Never destroyed: worlds held in statics are torn down during exit, after a
        // function-local vector would already be gone.
        static auto& isA = *new std::vector<int8_t>();  // per class: 0 unknown, 1 a T, -1 not

        if (k >= isA.size()) isA.resize(k + 1, 0);
        if (isA[k] == 0) isA[k] = dynamic_cast<T*>(c) ? 1 : -1;
        return isA[k] > 0 ? static_cast<T*>(c) : nullptr;
    } else {
        // An interface beside Component: the same class always finds it at the same offset.
        constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNotA = PTRDIFF_MAX;
        static auto& offset = *new std::vector<std::ptrdiff_t>();  // never destroyed, as above
        if (k >= offset.size()) offset.resize(k + 1, kUnknown);
        if (offset[k] == kUnknown) {
            T* p = dynamic_cast<T*>(c);
            offset[k] = p ? reinterpret_cast<char*>(p) - reinterpret_cast<char*>(c) : kNotA;
        }
        return offset[k] == kNotA ? nullptr
                                  : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset[k]);
    }
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace sr
