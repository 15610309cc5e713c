#pragma once
// Small types shared by the physics components and queries.
#include <cstdint>
#include <limits>

#include "platform/math/Math.h"

namespace sr {

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger volumes. UseGlobal follows physics.queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Every layer except "Ignore Raycast" (2).
constexpr int kDefaultRaycastLayers = ~(1 << 2);
constexpr int kAllLayers = ~0;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

// What ties a Bullet collision object back to its component.
struct PhysicsTag {
    enum Kind : uint8_t { kCollider, kBody };
    Kind kind = kCollider;
    Collider* collider = nullptr;  // kCollider: the collider of this object
    Rigidbody* body = nullptr;     // the body the object belongs to (kBody: itself)
    // Some behaviour on the objects its trigger contacts are told to overrides a trigger
    // hook (kept by PhysicsWorld).
    bool heard = true;
};

}  // namespace sr
