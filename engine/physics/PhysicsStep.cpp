#include <algorithm>
#include <map>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {

// A manifold point counts as touching when it penetrates or the solver pushed on it; speculative
// points a few millimetres apart do not.
constexpr float kTouchDistance = 0.005f;

PairKey MakeKey(uint32_t a, uint32_t b) {
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

// Walks two sorted pair lists and reports enter (only in `now`), stay (both) and exit (only in `before`).
template <class Emit>
void Diff(const std::vector<PairKey>& before, const std::vector<PairKey>& now, Emit&& emit) {
    size_t i = 0, j = 0;
    while (i < before.size() || j < now.size()) {
        if (j == now.size() || (i < before.size() && before[i] < now[j])) {
            emit(before[i++], ContactPhase::Exit);
        } else if (i == before.size() || now[j] < before[i]) {
            emit(now[j++], ContactPhase::Enter);
        } else {
            emit(now[j++], ContactPhase::Stay);
            ++i;
        }
    }
}

// Gathers which colliders overlap one trigger.
struct TriggerOverlap : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld::Impl& w;
    const btCollisionObject* self;
    uint32_t trigger;
    std::vector<uint32_t> found;

    TriggerOverlap(const PhysicsWorld::Impl& world, const btCollisionObject* obj, uint32_t t)
        : w(world), self(obj), trigger(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self) return false;
        // Two static things never meet; skip the narrow phase for them.
        int single = o->getUserIndex2();
        return w.colliders[trigger].body != 0 || single == kNone || w.colliders[single].body != 0;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        if (cp.getDistance() > 0.0f) return 0;
        bool selfFirst = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        uint32_t ci = w.ColliderAt(other, selfFirst ? i1 : i0);
        if (ci && (found.empty() || found.back() != ci)) found.push_back(ci);
        return 0;
    }
};

}  // namespace

void PhysicsWorld::Step(float dt) {
    Impl& w = *impl_;
    if (dt <= 0.0f) return;
    w.lastDt = dt;
    w.PreStep(dt);
    w.world->stepSimulation(dt, 1, dt);
    w.PostStep();
}

const std::vector<ContactEvent>& PhysicsWorld::contactEvents() const {
    return impl_->contactEvents;
}
const std::vector<TriggerEvent>& PhysicsWorld::triggerEvents() const {
    return impl_->triggerEvents;
}

void PhysicsWorld::Impl::PostStep() {
    for (uint32_t i = 1; i < bodies.size(); ++i) {
        BodyRec& b = bodies[i];
        if (b.alive && b.colliders.size() > b.children.size() && b.rb->isActive()) SyncAttachedObjects(b);
    }
    DiffContacts();
    DiffTriggers();
}

void PhysicsWorld::Impl::DiffContacts() {
    // The scratch lists live on the world: a step reuses what the last one grew.
    std::vector<GatheredContact>& now = gathered;
    now.clear();
    int n = dispatcher->getNumManifolds();
    for (int m = 0; m < n; ++m) {
        btPersistentManifold* man = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = man->getBody0();
        const btCollisionObject* o1 = man->getBody1();
        const size_t first = now.size();  // this manifold's pairs start here
        for (int p = 0; p < man->getNumContacts(); ++p) {
            const btManifoldPoint& pt = man->getContactPoint(p);
            bool near = pt.getDistance() <= kTouchDistance;
            if (!near && pt.getAppliedImpulse() <= 0.0f) continue;
            // Predictive points of continuous collision name no child of a compound: the point does.
            uint32_t c0 =
                pt.m_index0 < 0 ? ColliderNear(o0, pt.getPositionWorldOnA()) : ColliderAt(o0, pt.m_index0);
            uint32_t c1 =
                pt.m_index1 < 0 ? ColliderNear(o1, pt.getPositionWorldOnB()) : ColliderAt(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || PairIgnored(c0, c1)) continue;
            PairKey key = MakeKey(c0, c1);
            // A manifold holds a few pairs at most; the same pair in another manifold is merged below.
            size_t slot = first;
            while (slot < now.size() && !(now[slot].key == key)) ++slot;
            bool added = slot == now.size();
            if (added) now.push_back({key, {}});
            GatheredContact* it = &now[slot];
            if (added) {
                it->ev.a = IdOf(key.a);
                it->ev.b = IdOf(key.b);
                it->ev.bodyA = colliders[key.a].body ? BodyIdOf(colliders[key.a].body) : BodyId{};
                it->ev.bodyB = colliders[key.b].body ? BodyIdOf(colliders[key.b].body) : BodyId{};
                btVector3 va = colliders[key.a].body ? bodies[colliders[key.a].body].preStepVelocity
                                                     : btVector3(0, 0, 0);
                btVector3 vb = colliders[key.b].body ? bodies[colliders[key.b].body].preStepVelocity
                                                     : btVector3(0, 0, 0);
                it->ev.relativeVelocity = FromBt(vb - va);
            }
            it->touches |= near;
            // Bullet's normal points from body 1 to body 0; flip it when `a` is body 1's collider.
            bool aIsFirst = key.a == c0;
            btVector3 normal = aIsFirst ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
            btVector3 onA = aIsFirst ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB();
            it->ev.points.push_back({FromBt(onA), FromBt(normal), pt.getDistance()});
            it->ev.impulse += FromBt(normal * pt.getAppliedImpulse());
        }
    }
    // Sorted by pair, manifold order kept within a pair; a pair met in several manifolds becomes one.
    std::stable_sort(now.begin(), now.end(),
                     [](const GatheredContact& x, const GatheredContact& y) { return x.key < y.key; });
    size_t kept = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        if (kept > 0 && now[kept - 1].key == now[i].key) {
            GatheredContact& into = now[kept - 1];
            into.touches |= now[i].touches;
            into.ev.impulse += now[i].ev.impulse;
            into.ev.points.insert(into.ev.points.end(), now[i].ev.points.begin(), now[i].ev.points.end());
            continue;
        }
        if (kept != i) now[kept] = std::move(now[i]);
        ++kept;
    }
    now.resize(kept);

    // A pair held last step starts now with both steps' impulse and the speed it came in with. A new
    // pair pushed only across a gap waits one step for the rest of its blow: continuous collision
    // stops a fast body short of its target first.
    std::map<PairKey, ContactEvent> held = std::move(arriving);
    arriving.clear();
    std::vector<PairKey>& keys = touchingNext;
    keys.clear();
    for (GatheredContact& g : now) {
        if (auto h = held.find(g.key); h != held.end()) {
            g.ev.impulse += h->second.impulse;
            g.ev.relativeVelocity = h->second.relativeVelocity;
            held.erase(h);
        } else if (!g.touches && !std::binary_search(touching.begin(), touching.end(), g.key)) {
            arriving.emplace(g.key, std::move(g.ev));
            continue;
        }
        keys.push_back(g.key);
    }
    contactEvents.clear();
    size_t next = 0;
    auto Awake = [this](uint32_t body) {
        return body != 0 && bodies[body].rb->getActivationState() != ISLAND_SLEEPING;
    };
    Diff(touching, keys, [&](const PairKey& k, ContactPhase phase) {
        if (phase == ContactPhase::Exit) {
            contactEvents.push_back(ExitEvent(k));
            return;
        }
        while (now[next].key < k) ++next;
        // A resting pair whose bodies sleep stays in contact but says nothing.
        if (phase == ContactPhase::Stay && !Awake(colliders[k.a].body) && !Awake(colliders[k.b].body)) return;
        now[next].ev.phase = phase;
        contactEvents.push_back(std::move(now[next].ev));
    });
    // Held pairs that parted before touching still met: they enter and leave in this step.
    for (auto& [k, ev] : held) {
        ev.phase = ContactPhase::Enter;
        contactEvents.push_back(std::move(ev));
        contactEvents.push_back(ExitEvent(k));
    }
    touching.swap(keys);
}

ContactEvent PhysicsWorld::Impl::ExitEvent(const PairKey& k) const {
    ContactEvent ev;
    ev.phase = ContactPhase::Exit;
    ev.a = IdOf(k.a);
    ev.b = IdOf(k.b);
    ev.bodyA = colliders[k.a].body ? BodyIdOf(colliders[k.a].body) : BodyId{};
    ev.bodyB = colliders[k.b].body ? BodyIdOf(colliders[k.b].body) : BodyId{};
    return ev;
}

// Each trigger is tested against the world after the step: manifolds of non-responding objects keep
// stale points and would report exits late.
void PhysicsWorld::Impl::DiffTriggers() {
    std::vector<PairKey>& now = overlappingNext;
    now.clear();
    for (uint32_t i = 1; i < colliders.size(); ++i) {
        ColliderRec& t = colliders[i];
        if (!t.alive || !t.desc.isTrigger || !t.objectInWorld) continue;
        TriggerOverlap cb(*this, t.object.get(), i);
        world->contactTest(t.object.get(), cb);
        for (uint32_t other : cb.found) {
            const ColliderRec& o = colliders[other];
            if (!o.alive || !o.desc.enabled || other == i) continue;
            // Something has to move: a trigger meets a collider only when one side has a rigid body.
            if (!t.body && !o.body) continue;
            if (t.body && t.body == o.body) continue;
            if (!LayersCollide(t.desc.layer, o.desc.layer) || PairIgnored(i, other)) continue;
            now.push_back(MakeKey(i, other));
        }
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    triggerEvents.clear();
    Diff(overlapping, now, [&](const PairKey& k, ContactPhase phase) {
        // In a pair of two triggers the lower index is reported as the trigger.
        bool aTrigger = colliders[k.a].desc.isTrigger;
        TriggerEvent ev;
        ev.phase = phase;
        ev.trigger = IdOf(aTrigger ? k.a : k.b);
        ev.other = IdOf(aTrigger ? k.b : k.a);
        triggerEvents.push_back(ev);
    });
    overlapping.swap(now);
}

}  // namespace engine
