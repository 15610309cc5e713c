#pragma once
// The Bullet world of a game world: one step per fixed step, then the trigger events.
// Components join in OnEnable and leave in OnDisable; what joined is built into Bullet
// just before the next step (or query), so the order in which an object's components
// are enabled does not matter. Removal is immediate and ends the component's trigger
// contacts with exit events.
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/WorldSystem.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PoseWatch.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btCollisionObject;
class btTypedConstraint;
class btActionInterface;

namespace sr {

class Collider;
class Rigidbody;
class FixedJoint;
class GameObject;

class PhysicsWorld : public WorldSystem {
  public:
    // Contact manifolds and pair algorithms Bullet keeps pooled; a busy level uses a few
    // hundred, past the pool Bullet takes more from the heap with the same results.
    static constexpr int kContactPool = 512;

    PhysicsWorld();
    ~PhysicsWorld() override;

    FramePhase phase() const override { return FramePhase::Physics; }
    void OnFixedStep() override;
    void OnSceneUnloading(Scene& s) override;

    const PhysicsSettings& settings();
    // Replaces the settings (tests, tools); existing objects take the new layers at the
    // next step.
    void SetSettings(const PhysicsSettings& s);
    Vector3 gravity();
    void setGravity(const Vector3& g);

    // The closest hit along a ray. `direction` need not be normalised.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit = nullptr,
                 float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along a ray, nearest first.
    std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit = nullptr,
                  int layerMask = kDefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The closest hit of each of several parallel rays (a car's look-ahead from its
    // middle and sides) that is not a collider at or below `skipBelow` (its own body):
    // what lies near them all is looked up once, not once a ray. `hits` gets one entry
    // an origin, its collider null where that ray hit nothing; true when any hit.
    bool RaycastParallel(std::span<const Vector3> origins, const Vector3& direction,
                         float maxDistance, std::span<RaycastHit> hits,
                         const Transform* skipBelow = nullptr,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A ray cast that skips one body's own colliders (the vehicle's wheels use it).
    bool RaycastIgnoring(const Rigidbody* ignore, const Vector3& from, const Vector3& to,
                         RaycastHit* hit, int layerMask);

    // Number of trigger contacts now open (for tests and diagnostics).
    size_t triggerPairCount() const { return pairs_.size(); }
    bool AreTouching(const Collider* a, const Collider* b) const;

    // ---- used by the components ----
    void AddCollider(Collider* c);
    // A collider that is being destroyed outside the lifecycle (no OnDisable first)
    // leaves quietly: nobody should hear about a half-destroyed object.
    void RemoveCollider(Collider* c, bool sendExits = true);
    void ColliderShapeChanged(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void BodyChanged(Rigidbody* rb);  // kinematic flag or mass changed
    void AddJoint(FixedJoint* j);
    void RemoveJoint(FixedJoint* j);
    void AddAction(btActionInterface* a);
    void RemoveAction(btActionInterface* a);
    // Builds what joined since the last step.
    void Flush();
    btDiscreteDynamicsWorld* dynamicsWorld() { return dyn_.get(); }

  private:
    struct Pair {
        ObjPtr<Collider> a, b;
        // The objects of the bodies the two colliders belong to (they hear about it too).
        ObjPtr<GameObject> ownerA, ownerB;
    };
    enum class Event { Enter, Stay, Exit };
    using Key = std::pair<uint64_t, uint64_t>;  // the two colliders' ids, lower first
    struct Found {
        Key key;
        Collider *a, *b;
    };
    struct Pending {
        Event e;
        Key key;
        Pair pair;  // exits only: the contact is already closed
    };

    void EnsureSettings();
    void BuildBody(Rigidbody* rb);
    void DestroyBody(Rigidbody* rb, bool rehomeColliders);
    void RebuildCompound(Rigidbody* rb);
    void BuildCollider(Collider* c);
    void DetachCollider(Collider* c);
    void RemoveOwnObject(Collider* c);
    void AddObject(btCollisionObject* o, int layer);
    void UpdateLayer(btCollisionObject* o, int layer);
    void SyncBeforeStep();
    void WriteBackAfterStep();
    void CollectTriggerPairs(std::vector<Found>& out) const;
    void UpdateHeard();
    void DispatchTriggers();
    void EndContactsOf(Collider* c, GameObject* cOwner);
    void Deliver(Event e, Collider* self, GameObject* ownerObj, Collider* other);
    Rigidbody* FindOwnerBody(Collider* c) const;
    bool QueryHitsTriggers(QueryTriggerInteraction q);

    PhysicsSettings settings_;
    bool settingsLoaded_ = false;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> dyn_;

    std::vector<Collider*> colliders_;  // registered, built or pending
    // Static colliders with their last seen pose, side by side: checking 300 buildings
    // for movement every step stays a quick walk through memory.
    struct StaticEntry {
        Collider* c;
        const GameObject* go;
        int layer;
        PoseWatch pose;
    };
    std::vector<StaticEntry> statics_;
    std::vector<Collider*> riders_;  // triggers riding on a body, placed every step
    std::vector<Rigidbody*> bodies_;
    std::vector<FixedJoint*> joints_;
    std::vector<Collider*> pendingColliders_;
    std::vector<Rigidbody*> pendingBodies_;
    bool jointsDirty_ = false;

    uint64_t heardVersion_ = ~0ull;  // the world's structure the heard flags were found for
    std::map<Key, Pair> pairs_;
    std::vector<Found> found_;  // reused every step
};

}  // namespace sr
