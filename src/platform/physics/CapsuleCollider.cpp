#include "platform/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void CapsuleCollider::Describe(TypeInfo<CapsuleCollider>& t) {
    t.base<Collider>()
        .field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    ShapeChanged();
}
void CapsuleCollider::setHeight(float h) {
    height_ = h;
    ShapeChanged();
}
void CapsuleCollider::setDirection(int d) {
    direction_ = d;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    int axis = direction_;
    if (axis < 0 || axis > 2) {
        Log::Warning("CapsuleCollider on \"{}\": direction {} is not 0, 1 or 2; using 1 (Y)",
                     name(), direction_);
        axis = 1;
    }
    Vector3 s = glm::abs(scale);
    float along = s[axis];
    // A capsule has one radius, so the larger of the two scales across the axis counts. With axis
    // 1 and scale (2, 1, 3), s[2] and s[0] give 3: radius 0.5 becomes 1.5, and height 2 leaves 0
    // between the centres, a sphere.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(std::fabs(radius_) * across, 0.001f);
    // The height counts both caps; Bullet wants the distance between their centres.
    float h = std::max(std::fabs(height_) * along - 2.0f * r, 0.0f);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, h);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, h);
        default:
            return std::make_unique<btCapsuleShape>(r, h);
    }
}

}  // namespace sr
