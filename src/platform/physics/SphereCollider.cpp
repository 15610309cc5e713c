#include "platform/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/TypeInfo.h"

namespace sr {

void SphereCollider::Describe(TypeInfo<SphereCollider>& t) {
    t.base<Collider>().field("radius", &SphereCollider::radius_);
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    Vector3 s = glm::abs(scale);
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
    float r = std::fabs(radius_) * std::max(s.x, std::max(s.y, s.z));
    return std::make_unique<btSphereShape>(std::max(r, 0.001f));
}

}  // namespace sr
