#pragma once
// Helpers shared by the physics world's source files.
#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"

namespace sr::physics_detail {

// The body's frame: the object's pose moved to the centre of mass.
inline btTransform BodyFrame(const Rigidbody* rb) {
    const Transform* t = rb->transform();
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    return ToBt(p + q * rb->centerOfMass(), q);
}

inline btTransform ColliderPose(const Collider* c) {
    const Transform* t = c->transform();
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    Vector3 s = t->lossyScale();
    return ToBt(p + q * (c->center() * s), q);
}

inline unsigned LayerBit(int layer) {
    return layer >= 0 && layer < PhysicsSettings::kLayerCount ? 1u << layer : 0u;
}

inline const PhysicsTag* TagOf(const btCollisionObject* o) {
    return static_cast<const PhysicsTag*>(o->getUserPointer());
}

// The collider behind a Bullet object; `child` picks the part of a body's compound.
inline Collider* ColliderOf(const btCollisionObject* o, int child) {
    const PhysicsTag* tag = TagOf(o);
    if (!tag) return nullptr;
    if (tag->kind == PhysicsTag::kCollider) return tag->collider;
    const auto& solids = tag->body->solids();
    if (child >= 0 && child < static_cast<int>(solids.size()))
        return solids[static_cast<size_t>(child)];
    return solids.empty() ? nullptr : solids.front();
}

}  // namespace sr::physics_detail
