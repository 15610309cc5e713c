#include "platform/physics/FixedJoint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace sr {

FixedJoint::FixedJoint() = default;

FixedJoint::~FixedJoint() {
    if (physics_) physics_->RemoveJoint(this);
}

void FixedJoint::Describe(TypeInfo<FixedJoint>& t) {
    t.field("connectedBody", &FixedJoint::connectedBody_);
}

void FixedJoint::OnEnable() {
    if (World* w = gameObject()->world()) {
        physics_ = &w->system<PhysicsWorld>();
        physics_->AddJoint(this);
    }
}

void FixedJoint::OnDisable() {
    if (physics_) physics_->RemoveJoint(this);
    physics_ = nullptr;
}

void FixedJoint::setConnectedBody(Rigidbody* rb) {
    connectedBody_ = rb;
    Unbuild();
    if (physics_) physics_->AddJoint(this);  // rebuilt before the next step
}

// The constraint refers directly to both Bullet bodies, so it has to be gone before either of them
// is.
void FixedJoint::BodyGoing(Rigidbody*) {
    Unbuild();
    if (physics_) physics_->AddJoint(this);
}

void FixedJoint::Unbuild() {
    // The dynamics world keeps a plain pointer to the constraint, so it is taken out there before
    // reset() frees it.
    if (constraint_ && physics_ && physics_->dynamicsWorld())
        physics_->dynamicsWorld()->removeConstraint(constraint_.get());
    constraint_.reset();
    if (usedA_) usedA_->RemoveUser(this);
    if (usedB_) usedB_->RemoveUser(this);
    usedA_ = usedB_ = nullptr;
}

void FixedJoint::Build(PhysicsWorld& physics) {
    if (constraint_) return;
    Rigidbody* own = GetComponent<Rigidbody>();
    if (!own || !own->btBody()) return;
    Rigidbody* other = connectedBody_.get();
    if (other && !other->btBody()) return;  // waits for the connected body
    btRigidBody* a = own->btBody();
    const btTransform& ta = a->getWorldTransform();
    std::unique_ptr<btFixedConstraint> c;
    if (other) {
        // The second frame is this body's pose seen from the other: unrotated, with this body at x
        // = 5 and the other at x = 2, it lies at x = 3.
        const btTransform& tb = other->btBody()->getWorldTransform();
        // Frames that coincide now: the joint keeps the present relative pose.
        c = std::make_unique<btFixedConstraint>(*a, *other->btBody(), btTransform::getIdentity(),
                                                tb.inverse() * ta);
    } else {
        c = std::make_unique<btFixedConstraint>(*a, btTypedConstraint::getFixedBody(),
                                                btTransform::getIdentity(), ta);
    }
    // Firm: a rider should not sag behind the car that carries it.
    for (int axis = 0; axis < 6; ++axis) c->setParam(BT_CONSTRAINT_STOP_ERP, 0.9f, axis);
    constraint_ = std::move(c);
    // The second argument turns off collisions between the two linked bodies.
    physics.dynamicsWorld()->addConstraint(constraint_.get(), true);
    // Sleeping bodies are not simulated, so both ends are woken to feel the new constraint.
    a->activate(true);
    if (other) other->btBody()->activate(true);
    // Unbuild signs off from these recorded bodies, not from connectedBody_, which
    // setConnectedBody has already replaced by then.
    usedA_ = own;
    usedB_ = other;
    own->AddUser(this);
    if (other) other->AddUser(this);
}

}  // namespace sr
