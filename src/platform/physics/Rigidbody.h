#pragma once
// A body moved by the physics world. Dynamic bodies write their pose back to the
// transform after every step; kinematic bodies follow their transform (a path mover or
// a script moves them) and push dynamic bodies out of the way. The colliders on the
// object and below it (down to the next Rigidbody) make up its shape.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PoseWatch.h"

class btCompoundShape;
class btRigidBody;
class btMotionState;

namespace sr {

class Collider;
class PhysicsWorld;

// Axes the solver may not move or turn the body along; names combine as in data:
// "constraints": ["FreezeRotationX", "FreezeRotationZ"] or a number.
SR_ENUM(RigidbodyConstraints, None = 0, FreezePositionX = 2, FreezePositionY = 4,
        FreezePositionZ = 8, FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64,
        FreezePosition = 14, FreezeRotation = 112, FreezeAll = 126)

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// Something built on a body (a joint, a vehicle) that must let go before it goes.
class BodyUser {
  public:
    virtual void BodyGoing(Rigidbody* body) = 0;

  protected:
    ~BodyUser() = default;
};

class Rigidbody : public Behaviour {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float m);
    // Linear drag: each second the velocity shrinks by the factor 1 / (1 + drag * dt)
    // per step, so 10 brings a rolling body to rest within about a second.
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool g);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool k);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c);
    const Vector3& centerOfMass() const { return centerOfMass_; }

    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void setAngularVelocity(const Vector3& w);
    void AddForce(const Vector3& f, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& t, ForceMode mode = ForceMode::Force);
    Vector3 position() const;
    Quaternion rotation() const;
    // Moves a kinematic body (or teleports a dynamic one) in the next step.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);
    bool IsSleeping() const;
    void WakeUp();

    // The Bullet body while the component is in a physics world (else null).
    btRigidBody* btBody() const { return body_.get(); }
    btCompoundShape* compoundShape() const { return compound_.get(); }
    // The solid colliders that make up the body, by part index.
    const std::vector<Collider*>& solids() const { return solids_; }
    void AddUser(BodyUser* u);
    void RemoveUser(BodyUser* u);

    static void Describe(TypeInfo<Rigidbody>& t);
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    void ApplyDamping();
    void ApplyFactors();
    Vector3 LinearFreedom() const;
    Vector3 AngularFreedom() const;
    void ApplyGravity();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 centerOfMass_{0.0f};
    Vector3 velocity_{0.0f};  // kept while there is no Bullet body
    Vector3 angularVelocity_{0.0f};

    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btMotionState> motion_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> solids_;  // by child index of the compound
    std::vector<BodyUser*> users_;
    PhysicsTag tag_;
    PoseWatch pose_;
    int layer_ = -1;
    bool pending_ = false;
    bool shapeDirty_ = false;
};

}  // namespace sr

namespace sr {
// Constraint names may be combined in a list.
template <>
struct FieldCodec<RigidbodyConstraints> {
    static std::string Read(RigidbodyConstraints& out, const json& j, LoadContext& ctx);
};
}  // namespace sr
