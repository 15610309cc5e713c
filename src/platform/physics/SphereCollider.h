/*
 * A collider whose shape is a sphere; change the radius through setRadius, which also reports the
 * change to the base class.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace sr {

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void setRadius(float r);
    static void Describe(TypeInfo<SphereCollider>& t);

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace sr
