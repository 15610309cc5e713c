#include "platform/physics/Rigidbody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace sr {

namespace {

// Bullet scales velocity by (1 - damping)^dt each step; the game's drag means a factor
// of 1 / (1 + drag * dt) per step. Pick the damping that gives that factor.
float DampingFor(float drag) {
    // Written as a negated test so that NaN also ends here, along with zero and negative drag.
    if (!(drag > 0.0f)) return 0.0f;
    float dt = Time::fixedDeltaTime() > 0.0f ? Time::fixedDeltaTime() : 0.02f;
    float perStep = 1.0f / (1.0f + drag * dt);
    // Raising to 1/dt turns the per-step factor into a per-second one, which Bullet's power of dt
    // undoes. Drag 1 at dt 0.02 gives 1/1.02 = 0.980 per step, 0.980^50 = about 0.37 per second,
    // so damping of about 0.63.
    return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Runs before the members are destroyed, so body_ and its shape still exist while the world
    // removes them.
    if (physics_) physics_->RemoveBody(this);
}

void Rigidbody::Describe(TypeInfo<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass_)
        .field("drag", &Rigidbody::drag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("isKinematic", &Rigidbody::isKinematic_)
        .field("constraints", &Rigidbody::constraints_)
        .field("centerOfMass", &Rigidbody::centerOfMass_)
        .field("velocity", &Rigidbody::velocity_);
}

void Rigidbody::OnEnable() {
    if (World* w = gameObject()->world()) w->system<PhysicsWorld>().AddBody(this);
}

void Rigidbody::OnDisable() {
    if (physics_) physics_->RemoveBody(this);
}

void Rigidbody::setMass(float m) {
    // The negated test refuses NaN as well as zero and negative mass; the old mass stays in force.
    if (!(m > 0.0f)) {
        Log::Warning("Rigidbody on \"{}\": mass {} is not positive; kept {}", name(), m, mass_);
        return;
    }
    mass_ = m;
    if (physics_) physics_->BodyChanged(this);
}

void Rigidbody::setDrag(float d) {
    drag_ = std::max(0.0f, d);
    ApplyDamping();
}

void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::max(0.0f, d);
    ApplyDamping();
}

void Rigidbody::setUseGravity(bool g) {
    useGravity_ = g;
    ApplyGravity();
}

void Rigidbody::setIsKinematic(bool k) {
    if (k == isKinematic_) return;
    // Read both speeds before the flag flips: the getters choose by isKinematic_ and report zero
    // for a kinematic body, so reading them afterwards would lose a dynamic body's speed.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    isKinematic_ = k;
    if (physics_) physics_->BodyChanged(this);
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    ApplyFactors();
}

void Rigidbody::ApplyDamping() {
    if (body_) body_->setDamping(DampingFor(drag_), DampingFor(angularDrag_));
}

// One factor per axis, 1 for free and 0 for frozen, to multiply into a vector. FreezePositionY (4)
// gives (1, 0, 1).
Vector3 Rigidbody::LinearFreedom() const {
    int c = static_cast<int>(constraints_);
    return {(c & 2) ? 0.0f : 1.0f, (c & 4) ? 0.0f : 1.0f, (c & 8) ? 0.0f : 1.0f};
}

// The same for turning: FreezeRotationX with FreezeRotationZ is 16 | 64 = 80 and gives (0, 1, 0),
// so the body turns about Y alone.
Vector3 Rigidbody::AngularFreedom() const {
    int c = static_cast<int>(constraints_);
    return {(c & 16) ? 0.0f : 1.0f, (c & 32) ? 0.0f : 1.0f, (c & 64) ? 0.0f : 1.0f};
}

void Rigidbody::ApplyFactors() {
    if (!body_) return;
    body_->setLinearFactor(ToBt(LinearFreedom()));
    body_->setAngularFactor(ToBt(AngularFreedom()));
    if (!isKinematic_) {
        // Frozen axes also lose the speed they had.
        body_->setLinearVelocity(body_->getLinearVelocity() * ToBt(LinearFreedom()));
        body_->setAngularVelocity(body_->getAngularVelocity() * ToBt(AngularFreedom()));
    }
}

// Depends on both useGravity_ and isKinematic_, and needs the world for its gravity vector.
void Rigidbody::ApplyGravity() {
    if (!body_ || !physics_) return;
    if (useGravity_ && !isKinematic_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(ToBt(physics_->gravity()));
    } else {
        // Bullet hands its world gravity to bodies without this flag when they are added or the
        // world's gravity is set, so zeroing the vector alone would not last.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

// A live dynamic body is the authority, since the solver changes its speed; velocity_ answers only
// when there is no body. A kinematic body reads as zero.
Vector3 Rigidbody::velocity() const {
    if (body_) return isKinematic_ ? Vector3(0.0f) : FromBt(body_->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(const Vector3& v) {
    // Frozen axes are masked here because Bullet's setLinearVelocity does not apply the linear
    // factor.
    velocity_ = v * LinearFreedom();
    if (body_ && !isKinematic_) {
        body_->setLinearVelocity(ToBt(velocity_));
        // A sleeping body would ignore its new speed, so wake it; setting zero leaves a resting
        // body asleep.
        if (glm::dot(v, v) > 0.0f) body_->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (body_) return isKinematic_ ? Vector3(0.0f) : FromBt(body_->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
    angularVelocity_ = w * AngularFreedom();
    if (body_ && !isKinematic_) {
        body_->setAngularVelocity(ToBt(angularVelocity_));
        if (glm::dot(w, w) > 0.0f) body_->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    // Bullet does not wake a body when a force is applied, and a sleeping one would not move.
    body_->activate(true);
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(ToBt(f));
            break;
        case ForceMode::Acceleration:
            // Bullet divides force by mass, so multiplying by it first makes the result
            // independent of mass: 3 on a mass of 2 is a force of 6 and still accelerates by 3.
            body_->applyCentralForce(ToBt(f * mass_));
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(ToBt(f));
            break;
        case ForceMode::VelocityChange:
            // The force and impulse calls apply the linear factor themselves; writing the velocity
            // bypasses it, so the frozen axes are masked by hand.
            body_->setLinearVelocity(body_->getLinearVelocity() + ToBt(f * LinearFreedom()));
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    body_->activate(true);
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(ToBt(t));
            break;
        case ForceMode::Acceleration:
            // The rotational match of force = mass * acceleration: inverting the inverse world
            // inertia tensor gives the inertia, which cancels when Bullet integrates the torque.
            body_->applyTorque(body_->getInvInertiaTensorWorld().inverse() * ToBt(t));
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(ToBt(t));
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + ToBt(t * AngularFreedom()));
            break;
    }
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

// Both moves write the transform alone; the Bullet body is not touched here.
void Rigidbody::MovePosition(const Vector3& p) { transform()->setPosition(p); }
void Rigidbody::MoveRotation(const Quaternion& q) { transform()->setRotation(q); }

// False without a body, so a component outside the physics world never counts as asleep.
bool Rigidbody::IsSleeping() const { return body_ && !body_->isActive(); }
void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

// Users are held once each and not owned; adding one twice changes nothing, and neither does
// removing one that is absent.
void Rigidbody::AddUser(BodyUser* u) {
    if (std::find(users_.begin(), users_.end(), u) == users_.end()) users_.push_back(u);
}
void Rigidbody::RemoveUser(BodyUser* u) { std::erase(users_, u); }

std::string FieldCodec<RigidbodyConstraints>::Read(RigidbodyConstraints& out, const json& j,
                                                   LoadContext& ctx) {
    const EnumTable& table = EnumTableFor<RigidbodyConstraints>();
    auto one = [&](const json& e, int& bits) -> std::string {
        if (e.is_number_integer()) {
            int v = e.get<int>();
            // 126 is the sum of the six axis bits 2 to 64, so 1, 128 or a negative number is
            // refused.
            if (v < 0 || (v & ~126))
                return "constraint bits " + std::to_string(v) + " are not valid";
            bits |= v;
            return {};
        }
        if (e.is_string()) {
            auto v = table.ValueOf(e.get<std::string>());
            if (!v) return "unknown constraint \"" + e.get<std::string>() + "\"";
            bits |= *v;
            return {};
        }
        return JsonTypeError("a constraint name or number", e);
    };
    (void)ctx;
    // Entries are OR-ed together, so names and numbers mix and repeats do no harm:
    // ["FreezeRotationX", 64] gives 80, and an empty list gives None.
    int bits = 0;
    if (j.is_array()) {
        for (const auto& e : j)
            if (auto err = one(e, bits); !err.empty()) return err;
    } else if (auto err = one(j, bits); !err.empty()) {
        return err;
    }
    // Written only after every entry has been accepted, so an error leaves the caller's value
    // alone.
    out = static_cast<RigidbodyConstraints>(bits);
    return {};
}

}  // namespace sr
