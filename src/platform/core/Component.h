#pragma once
#include <string>
#include <vector>

#include "platform/core/CallArg.h"
#include "platform/core/Object.h"

namespace sr {

class GameObject;
class Transform;
struct TypeDesc;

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
};

}  // namespace sr
