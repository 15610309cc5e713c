// Ray queries against the physics world.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsWorld.h"

namespace sr {

using namespace physics_detail;

namespace {

// Longer distances are cut to this, because an infinite one would give an end point without usable
// coordinates.
constexpr float kFarAway = 1.0e6f;

// Ray queries. Boxes (most of a level: roads, buildings, cars, lines) are cut exactly
// here, in the box's own frame: Bullet's general ray cast is unreliable against long
// boxes such as a road hundreds of units long, and the wheels of the bus stand on such
// roads. Other shapes go through Bullet's GJK cast. A ray that starts inside a collider
// does not hit it.
class RayCallback : public btCollisionWorld::RayResultCallback {
  public:
    RayCallback(const btVector3& from, const btVector3& to, int mask, bool triggers,
                const Rigidbody* ignore, bool all, const Transform* skipBelow = nullptr)
        : from_(from),
          to_(to),
          mask_(mask),
          triggers_(triggers),
          ignore_(ignore),
          all_(all),
          skipBelow_(skipBelow) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wants(proxy) && Cut(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    // Whether the ray looks at this proxy at all: the same for every ray of a query.
    bool Wants(const btBroadphaseProxy* proxy) const {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!triggers_ && !o->hasContactResponse()) return false;
        const PhysicsTag* tag = TagOf(o);
        if (!tag) return false;
        if (ignore_ && tag->body == ignore_) return false;
        return (static_cast<unsigned>(proxy->m_collisionFilterGroup) &
                static_cast<unsigned>(mask_)) != 0;
    }

    // Cuts the object's boxes itself; true when Bullet has to cast against it.
    bool Cut(const btCollisionObject* o) const {
        const btCollisionShape* shape = o->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            CutBox(o, -1, o->getWorldTransform(), static_cast<const btBoxShape*>(shape));
            return false;
        }
        if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                if (compound->getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE)
                    return true;  // Bullet handles the whole compound
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                CutBox(o, i, o->getWorldTransform() * compound->getChildTransform(i),
                       static_cast<const btBoxShape*>(compound->getChildShape(i)));
            return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a compound, Bullet passes the child's index in m_triangleIndex. With -1, ColliderOf
        // takes the tag's own collider or the body's first solid.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        Record(r.m_collisionObject, child, static_cast<float>(r.m_hitFraction), n);
        return m_closestHitFraction;
    }

    struct Hit {
        Collider* collider;
        float fraction;
        Vector3 normal;
    };
    // Nearest first is left to the caller for RaycastAll; a closest query keeps one.
    mutable std::vector<Hit> hits;

  private:
    void Record(const btCollisionObject* o, int child, float fraction,
                const btVector3& normal) const {
        Collider* c = ColliderOf(o, child);
        if (!c || !(LayerBit(c->gameObject()->layer()) & static_cast<unsigned>(mask_))) return;
        if (skipBelow_ && c->transform()->IsChildOf(skipBelow_)) return;
        Hit h{c, fraction, FromBt(normal)};
        if (all_) {
            hits.push_back(h);
        } else if (hits.empty() || fraction < hits.front().fraction) {
            hits.assign(1, h);
            // Lets Bullet skip what lies beyond; it only reads this between objects.
            const_cast<RayCallback*>(this)->m_closestHitFraction = fraction;
        }
    }

    // Slab test of the segment against a box; the entry face gives the normal.
    void CutBox(const btCollisionObject* o, int child, const btTransform& pose,
                const btBoxShape* box) const {
        // In the box's frame its faces are aligned with the axes. The pose only rotates and moves,
        // so fractions along the segment are the same in both frames.
        btTransform inv = pose.inverse();
        btVector3 a = inv(from_), d = inv(to_) - a;
        btVector3 half = box->getHalfExtentsWithMargin();
        btScalar enter = 0, leave = 1;
        int axis = -1;
        btScalar side = 0;
        for (int i = 0; i < 3; ++i) {
            // There is no movement along this axis, and dividing by it would be meaningless: the
            // segment either misses outright or this axis sets no limit.
            if (std::fabs(d[i]) < btScalar(1e-12)) {
                if (a[i] < -half[i] || a[i] > half[i]) return;
                continue;
            }
            // With half 1, a = -3 and d = 4, t1 is 0.5 and t2 is 1: the ray enters by the low face
            // and the side is -1. From a = 3 with d = -4 they come out as 1 and 0.5, so they are
            // swapped and the side is 1.
            btScalar t1 = (-half[i] - a[i]) / d[i], t2 = (half[i] - a[i]) / d[i];
            btScalar s = -1;
            if (t1 > t2) {
                std::swap(t1, t2);
                s = 1;
            }
            if (t1 > enter) {
                enter = t1;
                axis = i;
                side = s;
            }
            leave = std::min(leave, t2);
            // Entering one slab after leaving another is a miss. As enter starts at 0 and leave at
            // 1, this also drops boxes behind the start or beyond the end.
            if (enter > leave) return;
        }
        // No face was crossed after fraction 0; a start exactly on the face being entered ends up
        // here too.
        if (axis < 0) return;  // starts inside
        btVector3 n(0, 0, 0);
        n[axis] = side;
        Record(o, child, static_cast<float>(enter), pose.getBasis() * n);
    }

    btVector3 from_, to_;
    int mask_;
    bool triggers_;
    const Rigidbody* ignore_;
    bool all_;
    const Transform* skipBelow_;
};

// The broadphase proxies whose boxes overlap a box.
struct ProxiesNear : btBroadphaseAabbCallback {
    std::vector<btBroadphaseProxy*> found;
    bool process(const btBroadphaseProxy* p) override {
        found.push_back(const_cast<btBroadphaseProxy*>(p));
        return true;
    }
};

// A hit of a ray that ran `dist` along the unit direction `dir` from `from`.
RaycastHit ToHit(const RayCallback::Hit& h, const Vector3& from, const Vector3& dir, float dist) {
    RaycastHit r;
    r.collider = h.collider;
    r.distance = h.fraction * dist;
    r.point = from + dir * r.distance;
    r.normal = V3::Normalized(h.normal);
    return r;
}

}  // namespace

// UseGlobal falls through to the setting.
bool PhysicsWorld::QueryHitsTriggers(QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::Collide) return true;
    if (q == QueryTriggerInteraction::Ignore) return false;
    return settings().queriesHitTriggers;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    float len = glm::length(direction);
    // Written as negated comparisons so that NaN is refused along with zero and negative values.
    if (!(len > 1e-8f) || !(maxDistance > 0.0f)) return false;
    Flush();
    float dist = std::min(maxDistance, kFarAway);
    Vector3 dir = direction / len;
    // The direction is normalised first, so a hit fraction times dist is a world distance:
    // fraction 0.25 of a 40 unit ray is 10.
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * dist);
    RayCallback cb(from, to, layerMask, QueryHitsTriggers(triggers), nullptr, false);
    dyn_->rayTest(from, to, cb);
    if (cb.hits.empty()) return false;
    if (hit) *hit = ToHit(cb.hits.front(), origin, dir, dist);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    float len = glm::length(direction);
    if (!(len > 1e-8f) || !(maxDistance > 0.0f)) return out;
    Flush();
    float dist = std::min(maxDistance, kFarAway);
    Vector3 dir = direction / len;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * dist);
    RayCallback cb(from, to, layerMask, QueryHitsTriggers(triggers), nullptr, true);
    dyn_->rayTest(from, to, cb);
    // Hits come in the order the objects were visited, not by distance; the stable sort keeps that
    // order among equal fractions.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    for (const auto& h : cb.hits) out.push_back(ToHit(h, origin, dir, dist));
    return out;
}

bool PhysicsWorld::RaycastParallel(std::span<const Vector3> origins, const Vector3& direction,
                                   float maxDistance, std::span<RaycastHit> hits,
                                   const Transform* skipBelow, int layerMask,
                                   QueryTriggerInteraction triggers) {
    for (RaycastHit& h : hits) h = RaycastHit{};
    const float len = glm::length(direction);
    if (!(len > 1e-8f) || !(maxDistance > 0.0f) || origins.empty()) return false;
    Flush();
    const float dist = std::min(maxDistance, kFarAway);
    const Vector3 dir = direction / len;
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (const Vector3& o : origins)
        for (const btVector3& p : {ToBt(o), ToBt(o + dir * dist)}) {
            lo.setMin(p);
            hi.setMax(p);
        }
    // Kept between calls: a busy street asks this for every car every step.
    static thread_local ProxiesNear near;
    near.found.clear();
    dyn_->getBroadphase()->aabbTest(lo, hi, near);
    const bool withTriggers = QueryHitsTriggers(triggers);
    // Which of them any ray looks at does not depend on the ray: sorted out once.
    {
        const RayCallback filter(btVector3(0, 0, 0), btVector3(0, 0, 0), layerMask, withTriggers,
                                 nullptr, false, skipBelow);
        std::erase_if(near.found, [&](const btBroadphaseProxy* p) { return !filter.Wants(p); });
    }
    bool any = false;
    for (size_t i = 0; i < origins.size() && i < hits.size(); ++i) {
        const btVector3 from = ToBt(origins[i]), to = ToBt(origins[i] + dir * dist);
        const btTransform fromT(btQuaternion::getIdentity(), from);
        const btTransform toT(btQuaternion::getIdentity(), to);
        RayCallback cb(from, to, layerMask, withTriggers, nullptr, false, skipBelow);
        // What Bullet's own ray test does for each proxy on the ray, for those near it.
        for (btBroadphaseProxy* p : near.found) {
            auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
            if (!cb.Cut(o)) continue;
            btCollisionWorld::rayTestSingle(fromT, toT, o, o->getCollisionShape(),
                                            o->getWorldTransform(), cb);
        }
        if (cb.hits.empty()) continue;
        hits[i] = ToHit(cb.hits.front(), origins[i], dir, dist);
        any = true;
    }
    return any;
}

bool PhysicsWorld::Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit,
                            int layerMask, QueryTriggerInteraction triggers) {
    Vector3 d = end - start;
    // Raycast normalises d itself. Two equal points give a zero direction and therefore no hit.
    return Raycast(start, d, hit, glm::length(d), layerMask, triggers);
}

// Passes over everything tagged with `ignore` and leaves triggers out. It does not call Flush, so
// it sees the Bullet world as it stands.
bool PhysicsWorld::RaycastIgnoring(const Rigidbody* ignore, const Vector3& from, const Vector3& to,
                                   RaycastHit* hit, int layerMask) {
    RayCallback cb(ToBt(from), ToBt(to), layerMask, false, ignore, false);
    dyn_->rayTest(ToBt(from), ToBt(to), cb);
    if (cb.hits.empty()) return false;
    if (hit) {
        float len = glm::length(to - from);
        *hit = ToHit(cb.hits.front(), from, len > 0.0f ? (to - from) / len : Vector3(0), len);
    }
    return true;
}

}  // namespace sr
