#include <algorithm>
#include <iterator>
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
    std::vector<uint32_t>& found;  // the world's scratch list, emptied here
    bool triggerAwake;

    TriggerOverlap(const PhysicsWorld::Impl& world, const btCollisionObject* obj, uint32_t t,
                   std::vector<uint32_t>& out)
        : w(world), self(obj), trigger(t), found(out), triggerAwake(world.TriggerAwake(t)) {
        found.clear();
    }

    // Everything the pass below would throw away is refused before the narrow phase: two static
    // things, the trigger's own body, and layers that do not meet.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self) return false;
        const ColliderRec& t = w.colliders[trigger];
        int single = o->getUserIndex2();
        if (single != kNone) {
            const ColliderRec& c = w.colliders[static_cast<uint32_t>(single)];
            if (!t.body && !c.body) return false;
            // Both sides still: the overlap is as it was, and the pass carries it over.
            if (!triggerAwake && !w.TriggerAwake(static_cast<uint32_t>(single))) return false;
            return Meets(t, c);
        }
        int bi = o->getUserIndex();
        if (bi <= 0 || static_cast<size_t>(bi) >= w.bodies.size()) return false;
        if (t.body == static_cast<uint32_t>(bi)) return false;
        if (!triggerAwake && !w.bodies[static_cast<size_t>(bi)].rb->isActive()) return false;
        for (uint32_t ci : w.bodies[static_cast<size_t>(bi)].children)
            if (Meets(t, w.colliders[ci])) return true;
        return false;
    }

    bool Meets(const ColliderRec& t, const ColliderRec& c) const {
        return c.alive && c.desc.enabled && !(t.body && t.body == c.body) &&
               w.LayersCollide(t.desc.layer, c.desc.layer);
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
    // The scratch lists live on the world and their entries keep their point buffers: a step reuses
    // what the last one grew, and a settled scene allocates nothing here.
    std::vector<GatheredContact>& now = gathered;
    size_t count = 0;
    auto Slot = [&](PairKey key) -> GatheredContact& {
        if (count == now.size()) now.emplace_back();
        GatheredContact& g = now[count];
        g.key = key;
        g.order = static_cast<uint32_t>(count);
        g.touches = false;
        g.ev.phase = ContactPhase::Enter;
        g.ev.points.clear();
        g.ev.impulse = Vector3{};
        ++count;
        return g;
    };
    int n = dispatcher->getNumManifolds();
    for (int m = 0; m < n; ++m) {
        btPersistentManifold* man = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = man->getBody0();
        const btCollisionObject* o1 = man->getBody1();
        // Both asleep (a prop at rest on the floor): nothing changed; its pairs are carried below.
        if (!o0->isActive() && !o1->isActive()) continue;
        const size_t first = count;  // this manifold's pairs start here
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
            while (slot < count && !(now[slot].key == key)) ++slot;
            GatheredContact* it = slot < count ? &now[slot] : nullptr;
            if (!it) {
                it = &Slot(key);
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
    // Sorted by pair, manifold order kept within a pair (swaps only: the buffers stay in the pool);
    // a pair met in several manifolds becomes one.
    std::sort(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(count),
              [](const GatheredContact& x, const GatheredContact& y) {
                  return x.key < y.key || (x.key == y.key && x.order < y.order);
              });
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (kept > 0 && now[kept - 1].key == now[i].key) {
            GatheredContact& into = now[kept - 1];
            into.touches |= now[i].touches;
            into.ev.impulse += now[i].ev.impulse;
            into.ev.points.insert(into.ev.points.end(), now[i].ev.points.begin(), now[i].ev.points.end());
            continue;
        }
        if (kept != i) std::swap(now[kept], now[i]);
        ++kept;
    }
    count = kept;

    // A pair held last step starts now with both steps' impulse and the speed it came in with. A new
    // pair pushed only across a gap waits one step for the rest of its blow: continuous collision
    // stops a fast body short of its target first.
    std::map<PairKey, ContactEvent> held = std::move(arriving);
    arriving.clear();
    std::vector<PairKey>& keys = touchingNext;
    keys.clear();
    for (size_t i = 0; i < count; ++i) {
        GatheredContact& g = now[i];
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
    // Pairs whose both sides sleep were not looked at: they stay in contact, silently.
    auto Frozen = [this](const PairKey& k) { return !ObjectActive(k.a) && !ObjectActive(k.b); };
    frozenKeys.clear();
    for (const PairKey& k : touching)
        if (Frozen(k)) frozenKeys.push_back(k);
    if (!frozenKeys.empty()) {
        mergedKeys.clear();
        std::merge(keys.begin(), keys.end(), frozenKeys.begin(), frozenKeys.end(),
                   std::back_inserter(mergedKeys));
        keys.swap(mergedKeys);
    }
    // Events are swapped in and out of last step's entries, so their point buffers go round too.
    size_t out = 0;
    auto Emit = [&](ContactEvent& ev) {
        if (out == contactEvents.size())
            contactEvents.push_back(std::move(ev));
        else
            std::swap(contactEvents[out], ev);
        ++out;
    };
    auto EmitExit = [&](const PairKey& k) {
        if (out == contactEvents.size()) contactEvents.emplace_back();
        ContactEvent& ev = contactEvents[out++];
        ev.phase = ContactPhase::Exit;
        ev.a = IdOf(k.a);
        ev.b = IdOf(k.b);
        ev.bodyA = colliders[k.a].body ? BodyIdOf(colliders[k.a].body) : BodyId{};
        ev.bodyB = colliders[k.b].body ? BodyIdOf(colliders[k.b].body) : BodyId{};
        ev.points.clear();
        ev.impulse = Vector3{};
        ev.relativeVelocity = Vector3{};
    };
    size_t next = 0;
    auto Awake = [this](uint32_t body) {
        return body != 0 && bodies[body].rb->getActivationState() != ISLAND_SLEEPING;
    };
    Diff(touching, keys, [&](const PairKey& k, ContactPhase phase) {
        if (phase == ContactPhase::Exit) {
            EmitExit(k);
            return;
        }
        if (phase == ContactPhase::Stay && Frozen(k)) return;
        while (now[next].key < k) ++next;
        // A resting pair whose bodies sleep stays in contact but says nothing.
        if (phase == ContactPhase::Stay && !Awake(colliders[k.a].body) && !Awake(colliders[k.b].body)) return;
        now[next].ev.phase = phase;
        Emit(now[next].ev);
    });
    // Held pairs that parted before touching still met: they enter and leave in this step.
    for (auto& [k, ev] : held) {
        ev.phase = ContactPhase::Enter;
        Emit(ev);
        EmitExit(k);
    }
    contactEvents.resize(out);
    touching.swap(keys);
}

// Each trigger is tested against the world after the step: manifolds of non-responding objects keep
// stale points and would report exits late.
void PhysicsWorld::Impl::DiffTriggers() {
    std::vector<PairKey>& now = overlappingNext;
    now.clear();
    for (uint32_t i = 1; i < colliders.size(); ++i) {
        ColliderRec& t = colliders[i];
        if (!t.alive || !t.desc.isTrigger || !t.objectInWorld) continue;
        TriggerOverlap cb(*this, t.object.get(), i, triggerFound);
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
    // Pairs whose both sides kept still were not tested again: they still overlap.
    for (const PairKey& k : overlapping) {
        const ColliderRec& a = colliders[k.a];
        const ColliderRec& b = colliders[k.b];
        if (TriggerAwake(k.a) || TriggerAwake(k.b)) continue;
        if (!a.alive || !b.alive || !a.desc.enabled || !b.desc.enabled) continue;
        if (!LayersCollide(a.desc.layer, b.desc.layer) || PairIgnored(k.a, k.b)) continue;
        now.push_back(k);
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    for (ColliderRec& c : colliders)
        if (c.alive && c.object && c.objectInWorld) c.triggerPassPose = c.object->getWorldTransform();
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
