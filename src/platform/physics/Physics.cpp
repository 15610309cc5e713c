#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace sr {

namespace {
PhysicsWorld* Current() {
    World* w = World::current();
    return w ? &w->system<PhysicsWorld>() : nullptr;
}
// The defaults are static because a reference is returned, which must stay valid after the call.
const PhysicsSettings& CurrentSettings() {
    static const PhysicsSettings defaults;
    PhysicsWorld* p = Current();
    return p ? p->settings() : defaults;
}
}  // namespace

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

// `hit` may be null, and it is written only when the result is true.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* p = Current();
    return p && p->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* p = Current();
    return p ? p->RaycastAll(origin, direction, maxDistance, layerMask, triggers)
             : std::vector<RaycastHit>{};
}

bool Physics::RaycastParallel(std::span<const Vector3> origins, const Vector3& direction,
                              float maxDistance, std::span<RaycastHit> hits,
                              const Transform* skipBelow, int layerMask,
                              QueryTriggerInteraction triggers) {
    for (RaycastHit& h : hits) h = RaycastHit{};
    PhysicsWorld* p = Current();
    return p && p->RaycastParallel(origins, direction, maxDistance, hits, skipBelow, layerMask,
                                   triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    PhysicsWorld* p = Current();
    return p && p->Linecast(start, end, hit, layerMask, triggers);
}

Vector3 Physics::gravity() {
    PhysicsWorld* p = Current();
    return p ? p->gravity() : PhysicsSettings().gravity;
}

void Physics::setGravity(const Vector3& g) {
    if (PhysicsWorld* p = Current()) p->setGravity(g);
}

// Layers outside the valid range count as colliding, so the answer for them is false.
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return !CurrentSettings().LayersCollide(a, b);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld* p = Current();
    if (!p) return;
    // The change is made in a copy and handed back whole through SetSettings, so the physics world
    // gets to see it instead of having its table altered behind its back.
    PhysicsSettings s = p->settings();
    s.SetLayerCollision(a, b, !ignore);
    p->SetSettings(s);
}

int LayerMask::NameToLayer(const std::string& name) { return CurrentSettings().NameToLayer(name); }
std::string LayerMask::LayerToName(int layer) { return CurrentSettings().LayerToName(layer); }

int LayerMask::GetMask(const std::vector<std::string>& names) {
    unsigned m = 0;
    for (const auto& n : names) {
        int l = NameToLayer(n);
        // Layers 2 and 4 give 4 | 16 = 20. An unknown name yields -1, which must not reach the
        // shift, and the unsigned 1 keeps layer 31 well defined.
        if (l >= 0) m |= 1u << l;
    }
    return static_cast<int>(m);
}

}  // namespace sr
