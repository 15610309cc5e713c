#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace sr {

Collider::Collider() = default;

Collider::~Collider() {
    if (physics_) physics_->RemoveCollider(this, false);
}

void Collider::Describe(TypeInfo<Collider>& t) {
    t.field("center", &Collider::center_).field("isTrigger", &Collider::isTrigger_);
}

void Collider::OnEnable() {
    if (World* w = gameObject()->world()) w->system<PhysicsWorld>().AddCollider(this);
}

void Collider::OnDisable() {
    if (physics_) physics_->RemoveCollider(this);
}

void Collider::setCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void Collider::setIsTrigger(bool t) {
    if (t == isTrigger_) return;
    isTrigger_ = t;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (physics_) physics_->ColliderShapeChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // With no recorded body the search starts at the object itself and climbs, passing over bodies
    // that are not active and enabled, so the nearest usable one wins.
    if (body_) return body_;
    for (const Transform* t = gameObject()->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

bool Collider::GetBounds(Vector3& min, Vector3& max) const {
    if (!shape_) return false;
    btTransform pose;
    if (object_) {
        pose = object_->getWorldTransform();
    } else if (body_ && body_->btBody() && childIndex_ >= 0) {
        // A child's transform is relative to its body, so the body's world transform comes first
        // in the product.
        pose = body_->btBody()->getWorldTransform() *
               body_->compoundShape()->getChildTransform(childIndex_);
    } else {
        return false;
    }
    btVector3 lo, hi;
    shape_->getAabb(pose, lo, hi);
    min = FromBt(lo);
    max = FromBt(hi);
    return true;
}

}  // namespace sr
