#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/Rigidbody.h"

namespace sr {

using namespace physics_detail;

namespace {

// Pairs of objects the broadphase keeps: layers that collide, never two parts of one
// body, never two static objects, and between two non-dynamic objects only when a
// trigger is involved (a kinematic car driving into a trigger zone).
class PairFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both sides must accept the other's layer; one refusal is enough to drop the pair.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const PhysicsTag* t0 = TagOf(o0);
        const PhysicsTag* t1 = TagOf(o1);
        // A trigger riding on a body carries that body in its tag, so it does not react to its own
        // chassis. Static colliders have a null body and must not be taken for parts of one.
        if (t0 && t1 && t0->body && t0->body == t1->body) return false;
        if (o0->isStaticObject() && o1->isStaticObject()) return false;
        if (!o0->isStaticOrKinematicObject() || !o1->isStaticOrKinematicObject()) return true;
        return !o0->hasContactResponse() || !o1->hasContactResponse();
    }
};

// Bullet's tree broadphase puts a new object among the moving ones and tests it against
// every object it overlaps, static or not, before it settles among the fixed ones a few
// steps later: a scene of many overlapping still colliders cost time quadratic in their
// number to load and to step. A static object goes straight to the fixed set here and is
// tested only against the moving set (static pairs are never wanted; see PairFilter).
class FixedStaticsBroadphase : public btDbvtBroadphase {
  public:
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                   int shapeType, void* userPtr, int group, int mask,
                                   btDispatcher* dispatcher) override {
        const auto* object = static_cast<const btCollisionObject*>(userPtr);
        if (!object || !object->isStaticObject())
            return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask,
                                                 dispatcher);
        const bool deferred = m_deferedcollide;
        m_deferedcollide = true;  // no test against everything now
        auto* proxy = static_cast<btDbvtProxy*>(btDbvtBroadphase::createProxy(
            aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher));
        m_deferedcollide = deferred;
        // Moved the way Bullet moves an object that has stayed still (stage lists are
        // doubly linked through links[0] and links[1]).
        Unlink(proxy, m_stageRoots[proxy->stage]);
        m_sets[0].remove(proxy->leaf);
        const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
        proxy->leaf = m_sets[1].insert(box, proxy);
        // The tree grows lopsided when many boxes sit in one place (each insert walks
        // it to the bottom); rebuilt balanced each time it doubles, inserts stay cheap.
        if (m_sets[1].m_leaves >= rebalanceAt_) {
            m_sets[1].optimizeTopDown();
            rebalanceAt_ = m_sets[1].m_leaves * 2;
        }
        proxy->stage = STAGECOUNT;
        Link(proxy, m_stageRoots[STAGECOUNT]);
        m_fixedleft = m_sets[1].m_leaves;
        PairsWith collide{this, proxy};
        m_sets[0].collideTV(m_sets[0].m_root, box, collide);
        return proxy;
    }

  private:
    int rebalanceAt_ = 256;
    struct PairsWith : btDbvt::ICollide {
        FixedStaticsBroadphase* self;
        btDbvtProxy* proxy;
        PairsWith(FixedStaticsBroadphase* s, btDbvtProxy* p) : self(s), proxy(p) {}
        void Process(const btDbvtNode* leaf) override {
            auto* other = static_cast<btDbvtProxy*>(leaf->data);
            if (other != proxy) self->m_paircache->addOverlappingPair(proxy, other);
        }
    };
    static void Link(btDbvtProxy* item, btDbvtProxy*& list) {
        item->links[0] = nullptr;
        item->links[1] = list;
        if (list) list->links[0] = item;
        list = item;
    }
    static void Unlink(btDbvtProxy* item, btDbvtProxy*& list) {
        if (item->links[0])
            item->links[0]->links[1] = item->links[1];
        else
            list = item->links[1];
        if (item->links[1]) item->links[1]->links[0] = item->links[0];
    }
};

// A trigger contact is only worth working out when a behaviour would be told of it:
// a trigger riding on a traffic car over the road, or a still zone a car drives through,
// had Bullet find their exact contact every step for nobody. Such a pair's contact is
// dropped (so it starts afresh if someone comes to listen); the rest go Bullet's way.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
    auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!o0->hasContactResponse() || !o1->hasContactResponse()) {
        const PhysicsTag* t0 = TagOf(o0);
        const PhysicsTag* t1 = TagOf(o1);
        if (t0 && t1 && !t0->heard && !t1->heard) {
            if (pair.m_algorithm) {
                pair.m_algorithm->~btCollisionAlgorithm();
                dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
                pair.m_algorithm = nullptr;
            }
            return;
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool ObjectHearsTriggers(const GameObject* go) {
    for (const auto& c : go->components())
        if (!c->destroyRequested() && (c->hookMask() & kHookTrigger)) return true;
    return false;
}

// Holds the pose SyncBeforeStep writes for a kinematic body; Bullet reads it during the step and
// works out the body's velocity from the change.
struct PoseMotionState : btMotionState {
    btTransform pose;
    explicit PoseMotionState(const btTransform& t) : pose(t) {}
    void getWorldTransform(btTransform& t) const override { t = pose; }
    void setWorldTransform(const btTransform& t) override { pose = t; }
};

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // Bullet's default pools hold 4096 contact manifolds and pair algorithms, written
    // through when they are made (4 MB of a headless run's memory).
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kContactPool;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPool;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    dispatcher_->setNearCallback(NearCallback);
    broadphase_ = std::make_unique<FixedStaticsBroadphase>();
    // A moving box is kept in the tree grown by half its size along the way it moves, so
    // a car at town speed stays inside it for several steps instead of being put back
    // into the tree (and tested against it) every step. Bullet's default grows it by
    // nothing.
    static_cast<btDbvtBroadphase*>(broadphase_.get())->m_prediction = 1.0f;
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dyn_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), config_.get());
    filter_ = std::make_unique<PairFilter>();
    dyn_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static objects keep their boxes until they are moved; only moving ones are updated.
    dyn_->setForceUpdateAllAabbs(false);
    dyn_->setGravity(ToBt(settings_.gravity));
}

// Joints go first because they tie bodies together, then colliders, then bodies, all while dyn_
// still exists to remove them from. Clearing physics_ makes a later RemoveCollider or RemoveBody
// on this world return at once. The lists are copied since RemoveJoint erases from the one being
// walked.
PhysicsWorld::~PhysicsWorld() {
    for (FixedJoint* j : std::vector<FixedJoint*>(joints_)) RemoveJoint(j);
    for (Collider* c : std::vector<Collider*>(colliders_)) {
        DetachCollider(c);
        c->physics_ = nullptr;
        c->pending_ = false;
    }
    colliders_.clear();
    for (Rigidbody* rb : std::vector<Rigidbody*>(bodies_)) {
        DestroyBody(rb, false);
        rb->physics_ = nullptr;
        rb->pending_ = false;
    }
    bodies_.clear();
    pairs_.clear();
    dyn_.reset();
}

// The flag is set before the load, so this happens once; if no game world is attached at that
// moment, the default settings stay.
void PhysicsWorld::EnsureSettings() {
    if (settingsLoaded_) return;
    settingsLoaded_ = true;
    if (dyn_ && WorldSystem::world_) {
        settings_ = PhysicsSettings::From(WorldSystem::world_->settings());
        dyn_->setGravity(ToBt(settings_.gravity));
    }
}

const PhysicsSettings& PhysicsWorld::settings() {
    EnsureSettings();
    return settings_;
}

void PhysicsWorld::SetSettings(const PhysicsSettings& s) {
    // Must come before setGravity, whose EnsureSettings call would otherwise load the game's
    // settings over the ones just given.
    settingsLoaded_ = true;
    settings_ = s;
    setGravity(s.gravity);
    for (Rigidbody* rb : bodies_) rb->layer_ = -1;  // re-filtered at the next step
    for (Collider* c : colliders_) c->layer_ = -1;
    for (StaticEntry& e : statics_) e.layer = -1;
}

Vector3 PhysicsWorld::gravity() {
    EnsureSettings();
    return settings_.gravity;
}

void PhysicsWorld::setGravity(const Vector3& g) {
    // Loads first, or a later lazy load would replace the gravity set here.
    EnsureSettings();
    settings_.gravity = g;
    dyn_->setGravity(ToBt(g));
    for (Rigidbody* rb : bodies_) rb->ApplyGravity();
}

// ---- registration ----

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->physics_ == this) return;
    EnsureSettings();
    c->physics_ = this;
    c->pending_ = true;
    // Must stay equal to the collider's position in colliders_, as RemoveCollider uses it to find
    // the slot without a search.
    c->registryIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
    pendingColliders_.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider* c, bool sendExits) {
    if (c->physics_ != this) return;
    // Read before DetachCollider clears body_; the exit events still need to reach the body's
    // object.
    GameObject* ownerObj = c->body_ ? c->body_->gameObject() : nullptr;
    DetachCollider(c);
    // Swapped out rather than erased: unloading a city of colliders stays linear.
    if (auto i = static_cast<size_t>(c->registryIndex_); i < colliders_.size()) {
        // Removing slot 1 of [A, B, C] moves C there and gives it index 1, leaving [A, C]. If the
        // collider is itself the last one, it is simply popped.
        colliders_[i] = colliders_.back();
        colliders_[i]->registryIndex_ = static_cast<int>(i);
        colliders_.pop_back();
    }
    c->registryIndex_ = -1;
    if (c->pending_) std::erase(pendingColliders_, c);
    c->physics_ = nullptr;
    c->pending_ = false;
    if (sendExits) {
        EndContactsOf(c, ownerObj);
    } else {
        uint64_t id = c->instanceId();
        std::erase_if(pairs_,
                      [id](const auto& p) { return p.first.first == id || p.first.second == id; });
    }
}

// Drops the old shape at once and leaves the new one to the next Flush. Open trigger pairs are not
// touched, so a contact that still holds after the rebuild reports a stay instead of an exit and
// an enter. A pending collider needs nothing, since its shape has yet to be built.
void PhysicsWorld::ColliderShapeChanged(Collider* c) {
    if (c->physics_ != this || c->pending_) return;
    DetachCollider(c);
    c->pending_ = true;
    pendingColliders_.push_back(c);
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (rb->physics_ == this) return;
    EnsureSettings();
    rb->physics_ = this;
    rb->pending_ = true;
    bodies_.push_back(rb);
    pendingBodies_.push_back(rb);
}

// DestroyBody queues the body's colliders again, and the next Flush gives them to a body higher up
// or makes them static. Clearing physics_ keeps FindOwnerBody from choosing this body again.
void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    if (rb->physics_ != this) return;
    DestroyBody(rb, true);
    std::erase(bodies_, rb);
    std::erase(pendingBodies_, rb);
    rb->physics_ = nullptr;
    rb->pending_ = false;
}

// Rebuilds the Bullet body from scratch at the next Flush, because the kinematic flag and mass are
// fixed into it by BuildBody. DestroyBody stores a dynamic body's velocities so the new one can
// carry on with them.
void PhysicsWorld::BodyChanged(Rigidbody* rb) {
    if (rb->physics_ != this || rb->pending_) return;
    DestroyBody(rb, true);
    rb->pending_ = true;
    pendingBodies_.push_back(rb);
}

void PhysicsWorld::AddJoint(FixedJoint* j) {
    if (std::find(joints_.begin(), joints_.end(), j) == joints_.end()) joints_.push_back(j);
    jointsDirty_ = true;
}

void PhysicsWorld::RemoveJoint(FixedJoint* j) {
    j->Unbuild();
    j->physics_ = nullptr;
    std::erase(joints_, j);
}

void PhysicsWorld::AddAction(btActionInterface* a) { dyn_->addAction(a); }
void PhysicsWorld::RemoveAction(btActionInterface* a) { dyn_->removeAction(a); }

// Walks up from the collider's own object, so the nearest body registered here wins. Null means
// the collider stands alone as a static one.
Rigidbody* PhysicsWorld::FindOwnerBody(Collider* c) const {
    for (const Transform* t = c->transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
            if (rb->physics_ == this) return rb;
    return nullptr;
}

// ---- building ----

void PhysicsWorld::AddObject(btCollisionObject* o, int layer) {
    int group = static_cast<int>(LayerBit(layer));
    int mask = static_cast<int>(settings_.collisionMasks[static_cast<size_t>(layer)]);
    // Rigid bodies need addRigidBody to be simulated; a plain collision object only takes part in
    // contact detection.
    if (auto* rb = btRigidBody::upcast(o))
        dyn_->addRigidBody(rb, group, mask);
    else
        dyn_->addCollisionObject(o, group, mask);
}

void PhysicsWorld::UpdateLayer(btCollisionObject* o, int layer) {
    btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    if (!proxy) return;
    proxy->m_collisionFilterGroup = static_cast<int>(LayerBit(layer));
    proxy->m_collisionFilterMask =
        static_cast<int>(settings_.collisionMasks[static_cast<size_t>(layer)]);
    dyn_->getPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    o->activate(true);
}

// Bodies come first so that each collider finds its owner already built. Compounds wait until the
// colliders are in, so a body that gains five parts is rebuilt once, not five times.
void PhysicsWorld::Flush() {
    if (pendingBodies_.empty() && pendingColliders_.empty()) return;
    std::vector<Rigidbody*> bodies;
    bodies.swap(pendingBodies_);
    for (Rigidbody* rb : bodies) BuildBody(rb);
    std::vector<Collider*> colliders;
    colliders.swap(pendingColliders_);
    // Colliders re-homed by a new body were queued again while it was built.
    for (Collider* c : pendingColliders_) colliders.push_back(c);
    pendingColliders_.clear();
    // BuildCollider clears pending_, so a collider listed twice is built once.
    for (Collider* c : colliders)
        if (c->physics_ == this && c->pending_) BuildCollider(c);
    for (Rigidbody* rb : bodies_)
        if (rb->shapeDirty_) RebuildCompound(rb);
    // A rebuilt body is a new btRigidBody, so joints have to be built against it again.
    jointsDirty_ = true;
}

void PhysicsWorld::BuildBody(Rigidbody* rb) {
    if (rb->physics_ != this || !rb->pending_) return;
    rb->pending_ = false;
    GameObject* go = rb->gameObject();
    // Colliders already built below this body (static, or parts of a body higher up)
    // now belong to it.
    for (Collider* c : colliders_) {
        if (c->pending_ || !c->transform()->IsChildOf(rb->transform())) continue;
        // A collider with a nearer body of its own stays with that one.
        if (FindOwnerBody(c) != rb) continue;
        DetachCollider(c);
        c->pending_ = true;
        pendingColliders_.push_back(c);
    }
    rb->compound_ = std::make_unique<btCompoundShape>(false);
    btTransform frame = BodyFrame(rb);
    // Kinematic bodies are driven through a motion state, so Bullet sees how far they
    // moved and pushes what they run into. Dynamic ones have none: Bullet's vehicle
    // would read a stale pose from it right after a respawn.
    if (rb->isKinematic_) rb->motion_ = std::make_unique<PoseMotionState>(frame);
    btRigidBody::btRigidBodyConstructionInfo info(rb->isKinematic_ ? 0.0f : rb->mass_,
                                                  rb->motion_.get(), rb->compound_.get());
    info.m_startWorldTransform = frame;
    rb->body_ = std::make_unique<btRigidBody>(info);
    btRigidBody* body = rb->body_.get();
    rb->tag_ = {PhysicsTag::kBody, nullptr, rb};
    body->setUserPointer(&rb->tag_);
    if (rb->isKinematic_) {
        // A body of mass 0 starts out flagged static; a kinematic one is not.
        body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet skips sleeping objects when it reads kinematic poses, so this body must not fall
        // asleep.
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    // The layer indexes collisionMasks, so it is forced into 0 to 31: layer 40 becomes 31 and -1
    // becomes 0.
    rb->layer_ = std::clamp(go->layer(), 0, PhysicsSettings::kLayerCount - 1);
    rb->pose_.Capture(rb->transform());
    rb->shapeDirty_ = true;  // added to the Bullet world once its colliders are in
}

// Refills the compound from solids_, recomputes mass properties and puts the body back into the
// world. A body that was already there keeps its velocity; one entering for the first time takes
// the stored velocities.
void PhysicsWorld::RebuildCompound(Rigidbody* rb) {
    rb->shapeDirty_ = false;
    btRigidBody* body = rb->body_.get();
    if (!body) return;
    bool inWorld = body->getBroadphaseHandle() != nullptr;
    if (inWorld) dyn_->removeRigidBody(body);
    while (rb->compound_->getNumChildShapes() > 0) rb->compound_->removeChildShapeByIndex(0);
    btTransform inv = BodyFrame(rb).inverse();
    for (size_t i = 0; i < rb->solids_.size(); ++i) {
        Collider* c = rb->solids_[i];
        // Child poses are relative to the body frame: with the frame at x = 10 and the collider at
        // x = 12, both unrotated, the child sits at x = 2.
        rb->compound_->addChildShape(inv * ColliderPose(c), c->shape_.get());
        c->childIndex_ = static_cast<int>(i);
    }
    if (!rb->isKinematic_) {
        btVector3 inertia(0, 0, 0);
        if (rb->compound_->getNumChildShapes() > 0) {
            rb->compound_->calculateLocalInertia(rb->mass_, inertia);
        } else {
            float i = 0.4f * rb->mass_ * 0.25f;  // a ball of half a unit
            inertia.setValue(i, i, i);
        }
        body->setMassProps(rb->mass_, inertia);
        body->updateInertiaTensor();
    }
    AddObject(body, rb->layer_);
    rb->ApplyDamping();
    rb->ApplyFactors();
    // Has to follow AddObject, because Bullet sets a dynamic body's gravity to the world's when it
    // is added.
    rb->ApplyGravity();
    if (!inWorld && !rb->isKinematic_) {
        body->setLinearVelocity(ToBt(rb->velocity_));
        body->setAngularVelocity(ToBt(rb->angularVelocity_));
    }
    body->activate(true);
}

// Gives the collider its shape and one of three roles: child of a body's compound, trigger that
// rides on a body, or static object. The shape is made from the world scale at this moment.
void PhysicsWorld::BuildCollider(Collider* c) {
    c->pending_ = false;
    GameObject* go = c->gameObject();
    c->shape_ = c->BuildShape(c->transform()->lossyScale());
    c->layer_ = std::clamp(go->layer(), 0, PhysicsSettings::kLayerCount - 1);
    Rigidbody* rb = FindOwnerBody(c);
    if (rb && !rb->body_) rb = nullptr;  // its body failed to build: act as static
    c->body_ = rb;
    // Solid parts get no object of their own; RebuildCompound adds their shape to the body later
    // in the same Flush.
    if (rb && !c->isTrigger_) {
        rb->solids_.push_back(c);
        rb->shapeDirty_ = true;
        return;
    }
    c->object_ = std::make_unique<btCollisionObject>();
    btCollisionObject* o = c->object_.get();
    o->setCollisionShape(c->shape_.get());
    o->setWorldTransform(ColliderPose(c));
    int flags = o->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
    if (c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (rb) {
        // A trigger riding on a body: moved with it before every step.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        o->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        // Sleeping objects are left out of Bullet's box updates, so SyncBeforeStep has to refresh
        // the box itself when a static collider moves.
        o->setActivationState(ISLAND_SLEEPING);
    }
    o->setCollisionFlags(flags);
    c->tag_ = {PhysicsTag::kCollider, c, rb};
    o->setUserPointer(&c->tag_);
    AddObject(o, c->layer_);
    if (rb) {
        riders_.push_back(c);
    } else {
        c->staticIndex_ = static_cast<int>(statics_.size());
        statics_.push_back({c, c->gameObject(), c->layer_, {}});
        statics_.back().pose.Capture(c->transform());
    }
}

void PhysicsWorld::RemoveOwnObject(Collider* c) {
    if (!c->object_) return;
    dyn_->removeCollisionObject(c->object_.get());
    c->object_.reset();
    // A static index of -1 marks a rider. Otherwise the last entry fills the gap, and its collider
    // must learn the new index or its own removal would hit the wrong slot.
    if (int i = c->staticIndex_; i >= 0) {
        auto idx = static_cast<size_t>(i);
        if (idx + 1 != statics_.size()) {
            statics_[idx] = std::move(statics_.back());
            statics_[idx].c->staticIndex_ = i;
        }
        statics_.pop_back();
        c->staticIndex_ = -1;
    } else {
        std::erase(riders_, c);
    }
}

void PhysicsWorld::DetachCollider(Collider* c) {
    if (c->object_) {
        RemoveOwnObject(c);
    } else if (Rigidbody* rb = c->body_) {
        auto it = std::find(rb->solids_.begin(), rb->solids_.end(), c);
        if (it != rb->solids_.end()) {
            rb->solids_.erase(it);
            // The compound points at this collider's shape: take it out at once.
            RebuildCompound(rb);
        }
    }
    // Freed only after the collider's own object or the compound has let go of it, since Bullet
    // holds bare pointers to shapes.
    c->shape_.reset();
    c->body_ = nullptr;
    c->childIndex_ = -1;
}

void PhysicsWorld::DestroyBody(Rigidbody* rb, bool rehomeColliders) {
    // Users are told while the Bullet body still exists, so they can let go of it. The copy keeps
    // the loop valid if one unregisters itself.
    for (BodyUser* u : std::vector<BodyUser*>(rb->users_)) u->BodyGoing(rb);
    rb->users_.clear();
    if (btRigidBody* body = rb->body_.get()) {
        if (!rb->isKinematic_) {
            rb->velocity_ = FromBt(body->getLinearVelocity());
            rb->angularVelocity_ = FromBt(body->getAngularVelocity());
        }
        if (body->getBroadphaseHandle()) dyn_->removeRigidBody(body);
    }
    // Searches the full list because solids_ leaves out the triggers riding on the body.
    for (Collider* c : colliders_) {
        if (c->body_ != rb) continue;
        RemoveOwnObject(c);
        c->shape_.reset();
        c->body_ = nullptr;
        c->childIndex_ = -1;
        if (rehomeColliders && !c->pending_) {
            c->pending_ = true;
            pendingColliders_.push_back(c);
        }
    }
    rb->solids_.clear();
    // The body goes before the motion state and compound it points to.
    rb->body_.reset();
    rb->motion_.reset();
    rb->compound_.reset();
    rb->shapeDirty_ = false;
}

// ---- stepping ----

void PhysicsWorld::OnFixedStep() {
    SyncBeforeStep();
    // With 0 substeps Bullet advances once by exactly the time given, without splitting or saving
    // up a remainder.
    dyn_->stepSimulation(Time::fixedDeltaTime(), 0);
    WriteBackAfterStep();
    DispatchTriggers();
}

void PhysicsWorld::OnSceneUnloading(Scene&) {
    // Objects of the scene leave one by one through OnDisable; their exit events reach
    // only objects that stay.
}

// A contact is told to the behaviours of both colliders' objects and of the objects of
// the bodies they belong to; a body's compound stands for all its solid colliders.
void PhysicsWorld::UpdateHeard() {
    const World* w = WorldSystem::world_;
    if (!w || w->structureVersion() == heardVersion_) return;
    heardVersion_ = w->structureVersion();
    auto bodyHears = [](const Rigidbody* rb) {
        return rb && ObjectHearsTriggers(rb->gameObject());
    };
    for (Collider* c : colliders_)
        if (c->object_) c->tag_.heard = ObjectHearsTriggers(c->gameObject()) || bodyHears(c->body_);
    for (Rigidbody* rb : bodies_) {
        bool heard = bodyHears(rb);
        for (const Collider* c : rb->solids_) heard = heard || ObjectHearsTriggers(c->gameObject());
        rb->tag_.heard = heard;
    }
}

void PhysicsWorld::SyncBeforeStep() {
    EnsureSettings();
    Flush();
    UpdateHeard();
    for (Rigidbody* rb : bodies_) {
        btRigidBody* body = rb->body_.get();
        if (!body) continue;
        int layer = rb->gameObject()->layer();
        if (layer != rb->layer_ && layer >= 0 && layer < PhysicsSettings::kLayerCount) {
            rb->layer_ = layer;
            UpdateLayer(body, layer);
        }
        const Transform* t = rb->transform();
        if (!rb->pose_.Moved()) continue;
        rb->pose_.Capture(t);
        Vector3 p = t->position();
        Quaternion q = t->rotation();
        btTransform frame = ToBt(p + q * rb->centerOfMass_, q);
        if (rb->isKinematic_) {
            static_cast<PoseMotionState*>(rb->motion_.get())->pose = frame;
        } else {
            // Placed by hand (a respawn): jump there, keeping the velocity.
            body->setWorldTransform(frame);
            body->setInterpolationWorldTransform(frame);
            body->activate(true);
            dyn_->updateSingleAabb(body);
        }
    }
    for (StaticEntry& e : statics_) {
        // Only the entry and the object are read unless something changed.
        int layer = e.go->layer();
        if (layer != e.layer && layer >= 0 && layer < PhysicsSettings::kLayerCount) {
            e.layer = e.c->layer_ = layer;
            UpdateLayer(e.c->object_.get(), layer);
        }
        if (e.pose.Moved()) {
            Collider* c = e.c;
            btCollisionObject* o = c->object_.get();
            e.pose.Capture(c->transform());
            o->setWorldTransform(ColliderPose(c));
            dyn_->updateSingleAabb(o);
        }
    }
    for (Collider* c : riders_) {
        btCollisionObject* o = c->object_.get();
        int layer = c->gameObject()->layer();
        if (layer != c->layer_ && layer >= 0 && layer < PhysicsSettings::kLayerCount) {
            c->layer_ = layer;
            UpdateLayer(o, layer);
        }
        o->setWorldTransform(ColliderPose(c));
    }
    if (jointsDirty_) {
        jointsDirty_ = false;
        for (FixedJoint* j : joints_) j->Build(*this);
    }
}

void PhysicsWorld::WriteBackAfterStep() {
    for (Rigidbody* rb : bodies_) {
        btRigidBody* body = rb->body_.get();
        // Kinematic bodies follow their transform, not the other way round, and a sleeping body
        // has not moved.
        if (!body || rb->isKinematic_ || !body->isActive()) continue;
        const btTransform& frame = body->getWorldTransform();
        Quaternion q = glm::normalize(FromBt(frame.getRotation()));
        Vector3 p = FromBt(frame.getOrigin()) - q * rb->centerOfMass_;
        Transform* t = rb->transform();
        t->SetPositionAndRotation(p, q);
        // Without this the next SyncBeforeStep would take the simulated move for a placement by
        // hand and wake the body each step.
        rb->pose_.Capture(t);
    }
}

}  // namespace sr
