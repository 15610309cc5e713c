// Trigger contacts: found in Bullet's contact manifolds after each step, kept per pair of
// colliders, and reported in the order of the pairs' ids.
#include <algorithm>

#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsWorld.h"

namespace sr {

using namespace physics_detail;

// Lists the touching collider pairs in which at least one side has no contact response, which is
// how triggers are flagged. The same pair can be appended several times, since a manifold holds
// several points, so the caller must remove duplicates.
void PhysicsWorld::CollectTriggerPairs(std::vector<Found>& out) const {
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (o0->hasContactResponse() && o1->hasContactResponse()) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Bullet keeps points whose surfaces are still slightly apart; a positive distance is
            // a gap and does not count as touching.
            if (pt.getDistance() > 0.0f) continue;
            Collider* a = ColliderOf(o0, pt.m_index0);
            Collider* b = ColliderOf(o1, pt.m_index1);
            if (!a || !b || a == b) continue;
            // Lower id first, so a pair seen as (7, 3) in one step and (3, 7) in another keeps the
            // key (3, 7).
            if (a->instanceId() > b->instanceId()) std::swap(a, b);
            out.push_back({{a->instanceId(), b->instanceId()}, a, b});
        }
    }
}

// Works in two passes: pairs_ is brought up to date first, then the hooks run from a separate
// event list. A hook may disable a collider and so erase from pairs_, which would break the merge
// if events were sent while iterating.
void PhysicsWorld::DispatchTriggers() {
    found_.clear();
    CollectTriggerPairs(found_);
    std::sort(found_.begin(), found_.end(),
              [](const Found& x, const Found& y) { return x.key < y.key; });
    found_.erase(std::unique(found_.begin(), found_.end(),
                             [](const Found& x, const Found& y) { return x.key == y.key; }),
                 found_.end());

    // Merge the contacts found now with the open ones, in key order: new ones enter,
    // kept ones stay, missing ones exit.
    std::vector<Pending> events;
    events.reserve(found_.size() + 4);
    auto owner = [](Collider* c) { return c->body_ ? c->body_->gameObject() : nullptr; };
    auto it = pairs_.begin();
    for (const Found& f : found_) {
        // With (1,2) and (3,4) open and (1,2) and (2,5) found, the merge gives a stay, an enter
        // for (2,5) and, in the loop after it, an exit for (3,4).
        while (it != pairs_.end() && it->first < f.key) {
            events.push_back({Event::Exit, it->first, std::move(it->second)});
            it = pairs_.erase(it);
        }
        if (it != pairs_.end() && it->first == f.key) {
            Pair& p = it->second;
            // A contact can outlive a change of body, as rebuilding a collider leaves pairs_
            // alone, so the owner is refreshed here.
            if (p.ownerA.get() != owner(f.a)) p.ownerA = owner(f.a);
            if (p.ownerB.get() != owner(f.b)) p.ownerB = owner(f.b);
            events.push_back({Event::Stay, f.key, {}});
            ++it;
        } else {
            // The new pair lands just before the one `it` stood on; stepping past it puts `it`
            // back there for the next key.
            it = std::next(pairs_.emplace_hint(it, f.key, Pair{f.a, f.b, owner(f.a), owner(f.b)}));
            events.push_back({Event::Enter, f.key, {}});
        }
    }
    while (it != pairs_.end()) {
        events.push_back({Event::Exit, it->first, std::move(it->second)});
        it = pairs_.erase(it);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Pending& x, const Pending& y) { return x.key < y.key; });

    for (const Pending& ev : events) {
        for (int side = 0; side < 2; ++side) {
            const Pair* p = &ev.pair;
            if (ev.e != Event::Exit) {
                // A hook may have ended this contact already (a collider disabled in a hook).
                auto found = pairs_.find(ev.key);
                if (found == pairs_.end()) break;
                p = &found->second;
            }
            Collider* a = p->a.get();
            Collider* b = p->b.get();
            if (!a || !b) break;
            if (side == 0)
                Deliver(ev.e, a, p->ownerA.get(), b);
            else
                Deliver(ev.e, b, p->ownerB.get(), a);
        }
    }
}

// Closes the pairs before sending their exits, so AreTouching already returns false for them
// inside the hooks and a nested call cannot disturb the loop over pairs_.
void PhysicsWorld::EndContactsOf(Collider* c, GameObject* cOwner) {
    std::vector<Pair> ended;
    uint64_t id = c->instanceId();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first == id || it->first.second == id) {
            ended.push_back(it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pair& p : ended) {
        // The collider is detached by now and its body_ is null, so the caller passes the owner it
        // read beforehand.
        if (p.a.get() == c && cOwner) p.ownerA = cOwner;
        if (p.b.get() == c && cOwner) p.ownerB = cOwner;
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (a && b) Deliver(Event::Exit, a, p.ownerA.get(), b);
        a = p.a.get();
        b = p.b.get();
        if (a && b) Deliver(Event::Exit, b, p.ownerB.get(), a);
    }
}

void PhysicsWorld::Deliver(Event e, Collider* self, GameObject* ownerObj, Collider* other) {
    // Sent to every behaviour of the object, enabled or not (one may enable itself in
    // response), but never to objects that are inactive or on their way out. Hooks may
    // destroy things: every reference is checked again before each call.
    ObjPtr<Collider> otherRef(other);
    ObjPtr<GameObject> ownerRef(ownerObj);
    auto run = [&](GameObject* go) {
        if (!go || go->destroyRequested() || !go->activeInHierarchy()) return;
        ObjPtr<GameObject> goRef(go);
        // Indexed, with the size read again each turn, because a hook may add or remove
        // components.
        for (size_t i = 0; i < go->components().size(); ++i) {
            Collider* o = otherRef.get();
            if (!goRef || !o) return;
            auto* b = ComponentCast<Behaviour>(go->components()[i].get());
            if (!b || b->destroyRequested()) continue;
            switch (e) {
                case Event::Enter:
                    b->OnTriggerEnter(o);
                    break;
                case Event::Stay:
                    b->OnTriggerStay(o);
                    break;
                case Event::Exit:
                    b->OnTriggerExit(o);
                    break;
            }
        }
    };
    GameObject* selfObj = self->gameObject();
    run(selfObj);
    if (GameObject* ow = ownerRef.get(); ow && ow != selfObj) run(ow);
}

// Answers from the trigger pairs now open, so two solid colliders in contact give false. Ids 9 and
// 4 are looked up as (4, 9), whichever order the arguments come in.
bool PhysicsWorld::AreTouching(const Collider* a, const Collider* b) const {
    if (!a || !b) return false;
    auto k = std::minmax(a->instanceId(), b->instanceId());
    return pairs_.count({k.first, k.second}) != 0;
}

}  // namespace sr
