#pragma once
// Position, rotation and scale relative to a parent, and the ordered children.
//
// The world pose is kept, not composed on every read: a change of the local pose or the
// parent marks the transform and everything below it stale, and the next read works it
// out once. A transform that is already stale has a stale subtree, so marking stops
// there and moving a parent every step costs each child once between reads.
#include <cstdint>
#include <cstring>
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
    void setLocalPosition(const Vector3& v) { SetLocal(localPosition_, v); }
    void setLocalRotation(const Quaternion& q) { SetLocal(localRotation_, glm::normalize(q)); }
    void setLocalScale(const Vector3& v) { SetLocal(localScale_, v); }
    Vector3 localEulerAngles() const { return Quat::ToEuler(localRotation_); }
    void setLocalEulerAngles(const Vector3& e) { SetLocal(localRotation_, Quat::Euler(e)); }

    Vector3 position() const { return Pose().matrix[3]; }
    Quaternion rotation() const { return Pose().rotation; }
    Vector3 lossyScale() const;
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
    void setEulerAngles(const Vector3& e) { setRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vec3::forward; }
    Vector3 right() const { return rotation() * Vec3::right; }
    Vector3 up() const { return rotation() * Vec3::up; }

    Matrix4 localToWorldMatrix() const { return Matrix4(Pose().matrix); }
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

    // Goes up each time the world pose is worked out again after this transform or one
    // above it changed: a reader that kept the number knows the object has not moved
    // while it stays the same. Writing the value a field already holds is no change.
    uint32_t poseVersion() const { return Pose().version; }

  private:
    friend class GameObject;
    friend class World;
    // Kept small: every object of a loaded scene carries one. The matrix's last column
    // is the position as the walk up the parents gives it.
    struct WorldPose {
        glm::mat4x3 matrix{1.0f};
        Quaternion rotation{1, 0, 0, 0};
        uint32_t version = 0;
    };
    template <class V>
    void SetLocal(V& field, const V& value) {
        if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
        field = value;
        MarkMoved();
    }
    const WorldPose& Pose() const {
        if (stale_) Refresh();
        return world_;
    }
    void Refresh() const;
    // This transform and its subtree read their world pose afresh.
    void MarkMoved();
    void AttachTo(Transform* p);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    mutable bool stale_ = true;
    mutable WorldPose world_;
};

}  // namespace sr
