#pragma once
// Queries against the physics world of the current game world, for behaviours:
//
//   RaycastHit hit;
//   if (Physics::Raycast(origin, forward, &hit, 3.0f)) ...
#include <span>
#include <string>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace sr {

class Physics {
  public:
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit = nullptr,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // See PhysicsWorld::RaycastParallel.
    static bool RaycastParallel(
        std::span<const Vector3> origins, const Vector3& direction, float maxDistance,
        std::span<RaycastHit> hits, const Transform* skipBelow = nullptr,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit = nullptr,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static Vector3 gravity();
    static void setGravity(const Vector3& g);
    static bool GetIgnoreLayerCollision(int a, int b);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
};

// Layer names from the physics settings.
class LayerMask {
  public:
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(const std::vector<std::string>& names);
};

}  // namespace sr
