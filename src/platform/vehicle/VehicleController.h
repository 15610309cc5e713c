#pragma once
// The drivable bus: a raycast vehicle on the object's Rigidbody, with its wheels taken
// from the bus's wheel objects. It reads the DriverInputHub every physics step. While
// canControl is clear the driver is ignored: no engine, no brake, the steering centres
// and the bus coasts.
//
// Wheels are listed in "wheels" ({"object": {"ref": "Wheels/FL"}, "steer": true}) or,
// when that list is empty, found by name: every descendant whose name starts with
// "Wheel"; the ones ahead of the body's centre steer, the others drive and take the
// handbrake. A wheel object's position is the wheel's centre at rest.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/DriverInput.h"

class btRaycastVehicle;
class btVehicleRaycaster;

namespace sr {

class PhysicsWorld;

struct VehicleWheel {
    ObjPtr<GameObject> object;
    bool steer = false;
    bool drive = false;
    bool handbrake = false;
    float radius = 0.0f;  // 0: the controller's wheelRadius
    static void Describe(RecordInfo<VehicleWheel>& r);
};

class VehicleController : public Behaviour, public BodyUser {
  public:
    VehicleController();
    ~VehicleController() override;

    bool canControl() const { return canControl_; }
    void setCanControl(bool c) { canControl_ = c; }
    DriveGear gear() const;
    void SetGear(DriveGear g);
    void SetDrive() { SetGear(DriveGear::Drive); }
    void SetReverse() { SetGear(DriveGear::Reverse); }

    // Speed over ground in km/h (never negative), for the HUD.
    float speed() const;
    // Metres per second along the bus's forward direction (negative when reversing).
    float forwardSpeed() const;
    // The Bullet vehicle underneath (null before the body is built), for benchmarks.
    btRaycastVehicle* raycastVehicle() const { return vehicle_.get(); }
    // The front wheels' angle in degrees, positive to the right.
    float steerAngle() const { return steerAngle_; }
    Rigidbody* rigidbody() const { return body_; }
    int wheelCount() const { return static_cast<int>(wheels_.size()); }
    int wheelsOnGround() const;
    // The input applied in the last physics step (after canControl).
    const DriverInput& appliedInput() const { return applied_; }

    // What a driver steering by geometry needs: the front wheels' full lock at this speed
    // in degrees (less at speed), and the distance from the steering axle to the other
    // one in metres (0 before the vehicle is built).
    float steerLock() const;
    float wheelBase() const;

    float topSpeed() const { return topSpeed_; }
    void setTopSpeed(float kmh) { topSpeed_ = kmh; }

    static void Describe(TypeInfo<VehicleController>& t);
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void BodyGoing(Rigidbody* rb) override;

  private:
    struct Wheel {
        ObjPtr<GameObject> object;
        Quaternion restRotation;  // relative to the body
        bool steer, drive, handbrake;
    };
    bool EnsureVehicle();
    void DropVehicle();
    void FindWheels(std::vector<VehicleWheel>& out) const;
    void PlaceWheelObjects();

    // Tuning, per bus in its prefab.
    bool canControl_ = true;
    float topSpeed_ = 60.0f;       // km/h
    float reverseSpeed_ = 20.0f;   // km/h
    float motorForce_ = 8000.0f;   // N, shared by the driven wheels
    float brakeForce_ = 16000.0f;  // N, shared by all wheels
    float handbrakeForce_ = 12000.0f;
    float coastBrake_ = 300.0f;          // N of rolling resistance while nothing is pressed
    float maxSteerAngle_ = 35.0f;        // degrees at a standstill
    float highSpeedSteerAngle_ = 10.0f;  // degrees at top speed
    float steerSpeed_ = 90.0f;           // degrees per second
    float wheelRadius_ = 0.5f;
    float suspensionRestLength_ = 0.3f;
    float suspensionStiffness_ = 40.0f;  // per unit of mass
    float suspensionDamping_ = 3.5f;
    float suspensionCompression_ = 2.5f;
    float frictionSlip_ = 2.0f;
    float rollInfluence_ = 0.05f;
    std::vector<VehicleWheel> wheelList_;

    Rigidbody* body_ = nullptr;
    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<btVehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    std::vector<Wheel> wheels_;
    // Where each wheel object sat on the body before the vehicle first moved it, so a
    // rebuilt vehicle (after its body was rebuilt) starts from the same rest pose.
    struct RestPose {
        Vector3 position;
        Quaternion rotation;
    };
    std::unordered_map<uint64_t, RestPose> restPoses_;
    float steerAngle_ = 0.0f;
    DriverInput applied_;
    bool warned_ = false;
};

}  // namespace sr
