#pragma once
// The shape of an object for collisions, trigger volumes and ray casts. A collider on an
// object with a Rigidbody, or below one, belongs to that body (the nearest above it);
// any other collider is part of the static world and is followed when its transform
// moves. A trigger collider is not solid: it only reports contacts through the
// OnTriggerEnter/Stay/Exit hooks of the behaviours on its object and on its body's object.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/physics/PhysicsTypes.h"

class btCollisionShape;
class btCollisionObject;

namespace sr {

class PhysicsWorld;

class Collider : public Behaviour {
  public:
    Collider();
    ~Collider() override;

    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c);
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t);
    // The body this collider belongs to, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    // The world-space box around the collider as last placed in the physics world
    // (empty when it is not in one).
    bool GetBounds(Vector3& min, Vector3& max) const;

    static void Describe(TypeInfo<Collider>& t);

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The shape in the collider's own frame, with the object's scale applied.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    // Call after a shape field changed at run time.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    Vector3 center_{0.0f};
    bool isTrigger_ = false;

    // Physics-world state (owned here, managed by PhysicsWorld).
    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // own object; null while in a body's compound
    Rigidbody* body_ = nullptr;
    int childIndex_ = -1;
    PhysicsTag tag_;
    int staticIndex_ = -1;    // in PhysicsWorld::statics_
    int registryIndex_ = -1;  // in PhysicsWorld::colliders_
    int layer_ = -1;
    bool pending_ = false;
};

}  // namespace sr
