#include "platform/vehicle/VehicleController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/DriverInputBridge.h"
#include "platform/vehicle/DriverInputHub.h"

namespace sr {

namespace {

// Wheel rays see what the bus's body collides with, never its own parts or triggers.
class WheelRaycaster : public btVehicleRaycaster {
  public:
    WheelRaycaster(PhysicsWorld& physics, const Rigidbody* chassis, int mask)
        : physics_(physics), chassis_(chassis), mask_(mask) {}
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        RaycastHit hit;
        // Returning null tells Bullet that the wheel hangs in the air.
        if (!physics_.RaycastIgnoring(chassis_, FromBt(from), FromBt(to), &hit, mask_))
            return nullptr;
        float len = static_cast<float>((to - from).length());
        result.m_hitPointInWorld = ToBt(hit.point);
        result.m_hitNormalInWorld = ToBt(hit.normal);
        // Bullet wants the hit as a fraction of the ray: 0.4 m along a 0.8 m ray gives 0.5. The
        // length check avoids dividing by zero.
        result.m_distFraction = len > 0.0f ? hit.distance / len : 0.0f;
        return hit.collider;
    }

  private:
    PhysicsWorld& physics_;
    const Rigidbody* chassis_;
    int mask_;
};

}  // namespace

void VehicleWheel::Describe(RecordInfo<VehicleWheel>& r) {
    r.field("object", &VehicleWheel::object)
        .field("steer", &VehicleWheel::steer)
        .field("drive", &VehicleWheel::drive)
        .field("handbrake", &VehicleWheel::handbrake)
        .field("radius", &VehicleWheel::radius);
}

VehicleController::VehicleController() = default;

VehicleController::~VehicleController() { DropVehicle(); }

void VehicleController::Describe(TypeInfo<VehicleController>& t) {
    t.field("canControl", &VehicleController::canControl_)
        .field("topSpeed", &VehicleController::topSpeed_)
        .field("reverseSpeed", &VehicleController::reverseSpeed_)
        .field("motorForce", &VehicleController::motorForce_)
        .field("brakeForce", &VehicleController::brakeForce_)
        .field("handbrakeForce", &VehicleController::handbrakeForce_)
        .field("coastBrake", &VehicleController::coastBrake_)
        .field("maxSteerAngle", &VehicleController::maxSteerAngle_)
        .field("highSpeedSteerAngle", &VehicleController::highSpeedSteerAngle_)
        .field("steerSpeed", &VehicleController::steerSpeed_)
        .field("wheelRadius", &VehicleController::wheelRadius_)
        .field("suspensionRestLength", &VehicleController::suspensionRestLength_)
        .field("suspensionStiffness", &VehicleController::suspensionStiffness_)
        .field("suspensionDamping", &VehicleController::suspensionDamping_)
        .field("suspensionCompression", &VehicleController::suspensionCompression_)
        .field("frictionSlip", &VehicleController::frictionSlip_)
        .field("rollInfluence", &VehicleController::rollInfluence_)
        .field("wheels", &VehicleController::wheelList_)
        .method("SetDrive", &VehicleController::SetDrive)
        .method("SetReverse", &VehicleController::SetReverse);
}

// The gear is kept in the hub, not here, so the slider, the keys and this class all see the same
// one. Without a world it reads as Drive.
DriveGear VehicleController::gear() const {
    World* w = gameObject()->world();
    return w ? w->system<DriverInputHub>().gear() : DriveGear::Drive;
}

void VehicleController::SetGear(DriveGear g) {
    if (World* w = gameObject()->world()) w->system<DriverInputHub>().SetGear(g);
}

float VehicleController::forwardSpeed() const {
    // Before the vehicle exists, the body's velocity along the object's forward axis stands in;
    // with no body either, the speed is 0.
    if (!vehicle_) return body_ ? glm::dot(body_->velocity(), transform()->forward()) : 0.0f;
    btRigidBody* chassis = vehicle_->getRigidBody();
    return static_cast<float>(chassis->getLinearVelocity().dot(vehicle_->getForwardVector()));
}

float VehicleController::speed() const {
    // Over the ground: the suspension's up-and-down does not count.
    Vector3 v = body_ ? body_->velocity() : Vector3(0.0f);
    return std::sqrt(v.x * v.x + v.z * v.z) * 3.6f;
}

int VehicleController::wheelsOnGround() const {
    if (!vehicle_) return 0;
    int n = 0;
    for (int i = 0; i < vehicle_->getNumWheels(); ++i)
        n += vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact ? 1 : 0;
    return n;
}

void VehicleController::OnEnable() {
    if (World* w = gameObject()->world()) {
        physics_ = &w->system<PhysicsWorld>();
        // Whoever sits at the keyboard or holds a gamepad can drive this bus.
        w->system<DriverInputBridge>();
    }
}

void VehicleController::OnDisable() { DropVehicle(); }

void VehicleController::BodyGoing(Rigidbody*) { DropVehicle(); }

// The order matters: the action leaves the physics world before the vehicle is destroyed, and the
// vehicle goes before the raycaster it points to. A repeated call finds everything null and does
// nothing. restPoses_ is kept on purpose for the next build.
void VehicleController::DropVehicle() {
    if (vehicle_ && physics_) physics_->RemoveAction(vehicle_.get());
    vehicle_.reset();
    raycaster_.reset();
    wheels_.clear();
    if (body_) body_->RemoveUser(this);
    body_ = nullptr;
}

// Walks the descendants depth first with its own stack. Children are pushed in reverse so that
// they come off in their normal order, which fixes the order of the wheels.
void VehicleController::FindWheels(std::vector<VehicleWheel>& out) const {
    std::vector<Transform*> stack(transform()->children().rbegin(), transform()->children().rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        // A test for the start of the name: "WheelFL" matches, "FrontWheel" does not.
        if (t->gameObject()->name().rfind("Wheel", 0) == 0) {
            // Measured in the bus's own space, so the result does not depend on which way the bus
            // faces in the level. A wheel at exactly z = 0 counts as a rear one.
            bool front = transform()->InverseTransformPoint(t->position()).z > 0.0f;
            VehicleWheel w;
            w.object = t->gameObject();
            w.steer = front;
            w.drive = !front;
            w.handbrake = !front;
            out.push_back(w);
        }
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it)
            stack.push_back(*it);
    }
}

// Called at every physics step: it returns at once when the vehicle stands, and a false result
// simply means another try at the next step. Nothing is added to the physics world until all the
// wheels are in place.
bool VehicleController::EnsureVehicle() {
    if (vehicle_) return true;
    if (!physics_) return false;
    if (!body_) body_ = GetComponent<Rigidbody>();
    if (!body_) {
        Log::Warning("VehicleController on \"{}\": the bus has no Rigidbody; one of 1500 kg added",
                     name());
        body_ = gameObject()->AddComponent<Rigidbody>();
        body_->setMass(1500.0f);
    }
    physics_->Flush();
    btRigidBody* chassis = body_->btBody();
    // Without a Bullet body there is nothing to build on yet; the next step tries again.
    if (!chassis) return false;

    // A copy, so wheels found by name do not end up in the wheelList_ field and a rebuild searches
    // afresh.
    std::vector<VehicleWheel> list = wheelList_;
    if (list.empty()) FindWheels(list);
    std::erase_if(list, [](const VehicleWheel& w) { return !w.object; });
    if (list.empty()) {
        // This point is reached again at every step while there are no wheels, so the error is
        // logged only once.
        if (!warned_)
            Log::Error(
                "VehicleController on \"{}\": no wheels (list them in \"wheels\" or name the "
                "wheel objects Wheel...); the bus cannot drive",
                name());
        warned_ = true;
        return false;
    }
    // If no wheel is marked as driven, all of them are; otherwise the engine force would have
    // nowhere to go.
    bool anyDrive = std::any_of(list.begin(), list.end(), [](auto& w) { return w.drive; });

    // Keeps the layer a valid index into collisionMasks.
    int layer = std::clamp(gameObject()->layer(), 0, PhysicsSettings::kLayerCount - 1);
    int mask = static_cast<int>(physics_->settings().collisionMasks[static_cast<size_t>(layer)]);
    raycaster_ = std::make_unique<WheelRaycaster>(*physics_, body_, mask);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = suspensionStiffness_;
    tuning.m_suspensionDamping = suspensionDamping_;
    tuning.m_suspensionCompression = suspensionCompression_;
    tuning.m_frictionSlip = frictionSlip_;
    // Bullet takes the travel in centimetres: 0.3 m becomes 30.
    tuning.m_maxSuspensionTravelCm = suspensionRestLength_ * 100.0f;
    // Enough for the whole bus on two wheels, with room for bumps.
    tuning.m_maxSuspensionForce = body_->mass() * 9.81f * 3.0f;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis, raycaster_.get());
    // Right is X, up is Y and forward is Z; forwardSpeed and the axle direction below rely on it.
    vehicle_->setCoordinateSystem(0, 1, 2);
    // Bullet would put a resting chassis to sleep, and engine force alone does not wake it, so the
    // bus could fail to pull away.
    chassis->setActivationState(DISABLE_DEACTIVATION);

    btTransform inv = chassis->getWorldTransform().inverse();
    Quaternion bodyRot = FromBt(chassis->getWorldTransform().getRotation());
    for (const VehicleWheel& w : list) {
        Transform* t = w.object->transform();
        // Only the first build measures a wheel object. Later, PlaceWheelObjects has moved it with
        // the suspension and the steering, and measuring again would take that shifted pose for
        // the rest pose.
        auto [it, fresh] = restPoses_.try_emplace(w.object->instanceId());
        if (fresh)
            it->second = {FromBt(inv * ToBt(t->position())), glm::inverse(bodyRot) * t->rotation()};
        btVector3 local = ToBt(it->second.position);
        float r = w.radius > 0.0f ? w.radius : wheelRadius_;
        // The suspension hangs down from this point, so it sits one rest length above the wheel's
        // centre: a centre at 0.5 with a rest length of 0.3 connects at 0.8.
        btVector3 connection = local + btVector3(0, suspensionRestLength_, 0);
        // The axle points to -X so that the wheels roll towards +Z and a positive
        // steering angle turns them to the right (+X).
        btWheelInfo& info = vehicle_->addWheel(connection, btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                               suspensionRestLength_, r, tuning, w.steer);
        info.m_wheelsDampingRelaxation = suspensionDamping_;
        info.m_wheelsDampingCompression = suspensionCompression_;
        info.m_rollInfluence = rollInfluence_;
        // Must stay in step with addWheel, one entry for each call, because the index into wheels_
        // is also Bullet's wheel index.
        wheels_.push_back(
            {w.object, it->second.rotation, w.steer, w.drive || !anyDrive, w.handbrake});
    }
    vehicle_->resetSuspension();
    physics_->AddAction(vehicle_.get());
    // Registers for BodyGoing, which drops the vehicle before its chassis pointer goes stale.
    body_->AddUser(this);
    return true;
}

float VehicleController::steerLock() const {
    return Mathf::LerpUnclamped(
        maxSteerAngle_, highSpeedSteerAngle_,
        Mathf::Clamp01(std::fabs(forwardSpeed()) * 3.6f / std::max(topSpeed_, 1.0f)));
}

float VehicleController::wheelBase() const {
    float front = 0.0f, back = 0.0f;
    int nFront = 0, nBack = 0;
    for (const Wheel& w : wheels_) {
        if (!w.object) continue;
        auto pose = restPoses_.find(w.object->instanceId());
        if (pose == restPoses_.end()) continue;
        (w.steer ? front : back) += pose->second.position.z;
        ++(w.steer ? nFront : nBack);
    }
    if (nFront == 0 || nBack == 0) return 0.0f;
    return std::fabs(front / static_cast<float>(nFront) - back / static_cast<float>(nBack));
}

void VehicleController::FixedUpdate() {
    if (!EnsureVehicle()) return;
    auto& hub = gameObject()->world()->system<DriverInputHub>();
    DriverInput in = canControl_ ? hub.Combined() : DriverInput{};
    in.gear = hub.gear();
    applied_ = in;

    float dt = Time::fixedDeltaTime();
    float v = forwardSpeed();
    float kmh = std::fabs(v) * 3.6f;
    float dir = in.gear == DriveGear::Reverse ? -1.0f : 1.0f;
    float top = std::max(in.gear == DriveGear::Reverse ? reverseSpeed_ : topSpeed_, 1.0f);

    float engine = 0.0f, brake = 0.0f;
    if (in.throttle > 0.0f && in.brake <= 0.0f) {
        if (v * dir < -0.5f) {
            brake = brakeForce_ * in.throttle;  // rolling the other way: stop first
        } else {
            // Full force up to 90 % of the top speed, none from the top speed on.
            float taper = Mathf::Clamp01((top - kmh) / (0.1f * top));
            engine = dir * motorForce_ * in.throttle * taper;
        }
    }
    brake = std::max(brake, brakeForce_ * in.brake);
    if (in.throttle <= 0.0f && in.brake <= 0.0f) brake = std::max(brake, coastBrake_);

    // Less lock at speed keeps the tall bus on its wheels.
    float lock = steerLock();
    steerAngle_ = Mathf::MoveTowards(steerAngle_, in.steer * lock, steerSpeed_ * dt);

    int driven = 0, handbraked = 0;
    for (const Wheel& w : wheels_) {
        driven += w.drive ? 1 : 0;
        handbraked += w.handbrake ? 1 : 0;
    }
    float n = static_cast<float>(wheels_.size());
    for (size_t i = 0; i < wheels_.size(); ++i) {
        const Wheel& w = wheels_[i];
        int idx = static_cast<int>(i);
        vehicle_->setSteeringValue(w.steer ? steerAngle_ * Mathf::Deg2Rad : 0.0f, idx);
        float e = w.drive && driven > 0 ? engine / static_cast<float>(driven) : 0.0f;
        float b = brake / n;
        if (in.handbrake && w.handbrake) {
            b = std::max(b, handbrakeForce_ / static_cast<float>(std::max(handbraked, 1)));
            e = 0.0f;
        }
        vehicle_->applyEngineForce(e, idx);
        // Bullet takes the brake as the largest impulse per step.
        vehicle_->setBrake(e != 0.0f ? 0.0f : b * dt, idx);
    }
}

// Runs once per frame rather than per physics step, as it only moves the visible wheels.
void VehicleController::Update() { PlaceWheelObjects(); }

void VehicleController::PlaceWheelObjects() {
    if (!vehicle_) return;
    for (size_t i = 0; i < wheels_.size(); ++i) {
        GameObject* go = wheels_[i].object.get();
        // A wheel object that is gone is skipped, but its Bullet wheel goes on carrying the bus,
        // so the indices stay aligned.
        if (!go) continue;
        int idx = static_cast<int>(i);
        // Placing the wheel clears Bullet's ground contact until the next step; keep it.
        btWheelInfo& info = vehicle_->getWheelInfo(idx);
        bool inContact = info.m_raycastInfo.m_isInContact;
        // False makes Bullet use the chassis's own transform instead of the interpolated one from
        // its motion state.
        vehicle_->updateWheelTransform(idx, false);
        info.m_raycastInfo.m_isInContact = inContact;
        const btTransform& t = info.m_worldTransform;
        // Bullet's rotation holds the body's attitude, the steering and the spin; the rest
        // rotation on the right keeps the way the model was mounted on the bus.
        go->transform()->SetPositionAndRotation(FromBt(t.getOrigin()),
                                                FromBt(t.getRotation()) * wheels_[i].restRotation);
    }
}

}  // namespace sr
