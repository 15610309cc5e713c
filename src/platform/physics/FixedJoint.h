#pragma once
// Holds the object's body and `connectedBody` together in the pose they have when the
// joint is made; with no connected body it pins its own body to the world. It needs a
// Rigidbody on its own object: without one it holds nothing.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/physics/Rigidbody.h"

class btTypedConstraint;

namespace sr {

class PhysicsWorld;

class FixedJoint : public Behaviour, public BodyUser {
  public:
    FixedJoint();
    ~FixedJoint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody* rb);
    // True while the Bullet constraint exists.
    bool isBuilt() const { return constraint_ != nullptr; }

    static void Describe(TypeInfo<FixedJoint>& t);
    void OnEnable() override;
    void OnDisable() override;

    void BodyGoing(Rigidbody* body) override;

  private:
    friend class PhysicsWorld;
    void Build(PhysicsWorld& physics);
    void Unbuild();

    ObjPtr<Rigidbody> connectedBody_;
    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<btTypedConstraint> constraint_;
    Rigidbody* usedA_ = nullptr;
    Rigidbody* usedB_ = nullptr;
};

}  // namespace sr
