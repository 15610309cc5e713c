/*
 * A capsule collider given by its radius, its full height with both caps, and its axis; the fields
 * are stored unscaled, and the object's scale comes in when the shape is built.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace sr {

class CapsuleCollider : public Collider {
  public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    // The axis the capsule lies along: 0 = X, 1 = Y, 2 = Z.
    int direction() const { return direction_; }
    void setRadius(float r);
    void setHeight(float h);
    void setDirection(int d);
    static void Describe(TypeInfo<CapsuleCollider>& t);

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace sr
