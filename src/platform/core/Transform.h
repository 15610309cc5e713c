#pragma once
// Position, rotation and scale relative to a parent, and the ordered children.
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace sr {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    Transform* root();
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsLastSibling();
    // A child by name, or a path of names ("Group/Child"); inactive children too.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;
    // Keeps the world pose unless worldPositionStays is false.
    void SetParent(Transform* p, bool worldPositionStays = true);

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void setLocalPosition(const Vector3& v) { localPosition_ = v; }
    void setLocalRotation(const Quaternion& q) { localRotation_ = glm::normalize(q); }
    void setLocalScale(const Vector3& v) { localScale_ = v; }
    Vector3 localEulerAngles() const { return Quat::ToEuler(localRotation_); }
    void setLocalEulerAngles(const Vector3& e) { localRotation_ = Quat::Euler(e); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
    void setEulerAngles(const Vector3& e) { setRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vec3::forward; }
    Vector3 right() const { return rotation() * Vec3::right; }
    Vector3 up() const { return rotation() * Vec3::up; }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;

    void Translate(const Vector3& d, bool worldSpace = false);
    // Rotates by Euler degrees about the local axes (or the world axes).
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& up = Vec3::up);

  private:
    friend class GameObject;
    friend class World;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace sr
