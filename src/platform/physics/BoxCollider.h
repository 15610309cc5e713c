/*
 * A box-shaped collider whose size holds full edge lengths, which are scaled and halved only when
 * the Bullet shape is built.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace sr {

class BoxCollider : public Collider {
  public:
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& s);
    static void Describe(TypeInfo<BoxCollider>& t);

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

  private:
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace sr
