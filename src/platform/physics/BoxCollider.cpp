#include "platform/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/core/TypeInfo.h"
#include "platform/physics/BulletMath.h"

namespace sr {

void BoxCollider::Describe(TypeInfo<BoxCollider>& t) {
    t.base<Collider>().field("size", &BoxCollider::size_);
}

void BoxCollider::setSize(const Vector3& s) {
    size_ = s;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    Vector3 half = glm::abs(size_ * scale) * 0.5f;
    // Bullet keeps its margin inside the box; a box thinner than that would grow.
    half = glm::max(half, Vector3(0.005f));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    box->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    return box;
}

}  // namespace sr
