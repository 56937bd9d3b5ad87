/*
 * Keeps body, collider and joint components matched with the physics world and runs the fixed
 * step. Each simulate call pushes written transforms into the world, steps it, writes dynamic
 * poses back and then calls the collision and trigger hooks. Components carry their world ids
 * together with the change count, parent and layer last synced, which the sync compares to skip
 * unchanged work. Adding or removing a body marks bindings and joints dirty, and the next sync
 * rebinds colliders and remakes joints where needed.
 */
#include "engine/physics/PhysicsModule.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Project.h"

namespace engine {

HC_ENGINE_MODULE(PhysicsModule, 40)

namespace {

// A kinematic body whose transform jumps further than this in one step is teleported rather than
// swept there (it would shove everything on the way at an absurd speed).
constexpr float kKinematicTeleport = 2.0f;

// A root has depth 0 and each parent adds one. WriteBack sorts by this to place parents first.
int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent()) ++d;
    return d;
}

template <class T>
void Prune(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

// Runs one collision or trigger hook on every active, enabled component of the object.
template <class F>
void DeliverTo(SceneObject* obj, const char* hook, F&& call) {
    Engine::ForEachActiveComponent(obj, [&](Component* c) { Engine::Guard(c, hook, [&] { call(c); }); });
}

// The collider's object and, when different, its body's object.
template <class F>
void DeliverToSides(Collider* self, const char* hook, F&& call) {
    SceneObject* own = self->gameObject();
    RigidBody* body = self->attachedRigidbody();
    SceneObject* bodyObj = body ? body->gameObject() : nullptr;
    // Null when both are the same object, so its hooks run once. It is held as a Ref because a
    // hook on the first object may destroy the second, which the test below then skips.
    Ref<SceneObject> second = bodyObj != own ? bodyObj : nullptr;
    DeliverTo(own, hook, call);
    if (second) DeliverTo(second.get(), hook, call);
}

const char* HookName(ContactPhase p, bool trigger) {
    switch (p) {
        case ContactPhase::Enter:
            return trigger ? "OnTriggerEnter" : "OnCollisionEnter";
        case ContactPhase::Stay:
            return trigger ? "OnTriggerStay" : "OnCollisionStay";
        case ContactPhase::Exit:
            break;
    }
    return trigger ? "OnTriggerExit" : "OnCollisionExit";
}

}  // namespace

PhysicsModule::PhysicsModule() {
    // SyncTransforms looks only at recorded writes, so recording has to be on for as long as the
    // module lives.
    Transform::TrackWrites(true);
}
PhysicsModule::~PhysicsModule() {
    Transform::TrackWrites(false);
    // Components that outlive the module must not reach back into it.
    for (auto& b : bodies_) {
        if (!b) continue;
        std::erase(b->transform()->physicsLink.bodies, b.get());
        b->body_ = {};
    }
    for (auto& c : colliders_) {
        if (!c) continue;
        std::erase(c->transform()->physicsLink.colliders, c.get());
        c->collider_ = {};
    }
    for (auto& j : joints_)
        if (j) j->joint_ = {};
}

// Null without a running engine or without this module in it, so callers have to check the result.
PhysicsModule* PhysicsModule::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    return engine.HasModule<PhysicsModule>() ? &engine.Module<PhysicsModule>() : nullptr;
}

void PhysicsModule::OnAttach(Engine& engine) {
    ReadProjectSettings(engine);
}

// The "physics" section: "gravity" [x, y, z], "queriesHitTriggers", "layerCollisionMatrix" (32 row
// masks) and "ignoreLayerCollisions" (pairs of layer names or indices).
void PhysicsModule::ReadProjectSettings(Engine& engine) {
    DataNode s = engine.project().Section("physics");
    if (!s.valid()) return;
    auto layerOf = [&engine](const DataNode& n) -> int {
        if (n.IsString()) return engine.project().LayerIndex(n.AsString());
        return n.IsInteger() ? static_cast<int>(n.AsInt()) : -1;
    };
    s.ForEachMember([&](const std::string& name, const DataNode& v) {
        // A known name with a value of the wrong kind fails its condition here and ends in the
        // last branch, which logs it and leaves the setting as it was.
        if (name == "gravity" && v.IsArray() && v.size() == 3 && v[0].IsNumber() && v[1].IsNumber() &&
            v[2].IsNumber()) {
            world_.SetGravity({static_cast<float>(v[0].AsDouble()), static_cast<float>(v[1].AsDouble()),
                               static_cast<float>(v[2].AsDouble())});
        } else if (name == "queriesHitTriggers" && v.IsBool()) {
            world_.SetQueriesHitTriggers(v.AsBool());
        } else if (name == "layerCollisionMatrix" && v.IsArray() && v.size() <= 32) {
            std::array<uint32_t, 32> rows{};
            // Rows that the project leaves out keep every bit set. A row that is not an integer
            // returns before the matrix is applied, so a matrix is taken whole or not at all.
            rows.fill(0xFFFFFFFFu);
            for (size_t i = 0; i < v.size(); ++i) {
                if (!v[i].IsInteger()) {
                    Log::Error(v[i].path() + ": a row mask (integer) is expected");
                    return;
                }
                // The cast keeps the low 32 bits, so -1 can be written for a row with every layer
                // set.
                rows[i] = static_cast<uint32_t>(v[i].AsInt());
            }
            world_.SetCollisionMatrix(rows);
        } else if (name == "ignoreLayerCollisions" && v.IsArray()) {
            for (size_t i = 0; i < v.size(); ++i) {
                DataNode pair = v[i];
                int a = pair.IsArray() && pair.size() == 2 ? layerOf(pair[0]) : -1;
                int b = pair.IsArray() && pair.size() == 2 ? layerOf(pair[1]) : -1;
                // Unlike a bad matrix row, a bad pair skips only itself, and the other pairs still
                // apply.
                if (a < 0 || a > 31 || b < 0 || b > 31) {
                    Log::Error(pair.path() + ": a pair of known layers is expected");
                    continue;
                }
                world_.IgnoreLayerCollision(a, b);
            }
        } else {
            Log::Error(v.path() + ": unknown or malformed physics setting");
        }
    });
}

// ---- bookkeeping ----

void PhysicsModule::AddBody(RigidBody* b) {
    if (b->body_) return;
    b->body_ = world_.CreateBody(b->Desc());
    b->transform()->physicsLink.bodies.push_back(b);
    // Records the state the world body starts from, so the next sync does not take it for a move.
    b->syncedChange_ = b->transform()->changeCount();
    b->syncedParent_ = b->transform()->parent();
    b->syncedLayer_ = b->gameObject()->layer();
    bodies_.emplace_back(b);
    // Colliders on this object or below it may now belong to this body, and joints may have been
    // waiting for it. Both are settled at the next sync.
    bindingsDirty_ = jointsDirty_ = true;
}

void PhysicsModule::RemoveBody(RigidBody* b) {
    if (!b->body_) return;
    // Colliders leave while their body still exists. They stay listed, and Rebind makes them again
    // at the next sync on whatever body BodyFor then finds.
    for (auto& c : colliders_)
        if (c && c->boundBody_ == b) DropCollider(c.get());
    world_.DestroyBody(b->body_);
    std::erase(b->transform()->physicsLink.bodies, b);
    b->body_ = {};
    std::erase_if(bodies_, [b](const Ref<RigidBody>& r) { return !r || r.get() == b; });
    bindingsDirty_ = jointsDirty_ = true;
}

void PhysicsModule::AddCollider(Collider* c) {
    for (auto& r : colliders_)
        if (r.get() == c) return;
    colliders_.emplace_back(c);
    c->transform()->physicsLink.colliders.push_back(c);
    // If the collider's body has not been added yet, the collider is made without one for now;
    // AddBody marks the bindings dirty and Rebind then moves it across.
    MakeCollider(c);
}

void PhysicsModule::RemoveCollider(Collider* c) {
    DropCollider(c);
    std::erase_if(colliders_, [c](const Ref<Collider>& r) { return !r || r.get() == c; });
    // Also when the list no longer holds it: its transform must not point at it.
    std::erase(c->transform()->physicsLink.colliders, c);
}

void PhysicsModule::AddJoint(CharacterJoint* j) {
    for (auto& r : joints_)
        if (r.get() == j) return;
    joints_.emplace_back(j);
    // The joint is only listed here, since the bodies it links may not be simulated yet.
    // SyncJoints makes it.
    jointsDirty_ = true;
}

void PhysicsModule::RemoveJoint(CharacterJoint* j) {
    // DestroyJoint ignores ids that are not valid, so a joint still waiting for a body needs no
    // check.
    world_.DestroyJoint(j->joint_);
    j->joint_ = {};
    std::erase_if(joints_, [j](const Ref<CharacterJoint>& r) { return !r || r.get() == j; });
}

void PhysicsModule::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    // Removes the pair in either order, along with pairs that have lost a collider, so a pair is
    // listed at most once and switching back needs no more than this. The list is kept because a
    // remade collider gets a new world id, and MakeCollider replays the pairs for it.
    std::erase_if(ignored_, [&](const auto& p) {
        return !p.first || !p.second || (p.first == a && p.second == b) || (p.first == b && p.second == a);
    });
    if (ignore) ignored_.emplace_back(a, b);
    world_.IgnoreCollision(a->collider_, b->collider_, ignore);
}

// The user data is the component pointer set in MakeCollider. The result is null for an id the
// world no longer has, as when a callback removes a collider whose events are still being
// delivered.
Collider* PhysicsModule::ColliderOf(ColliderId id) const {
    return world_.IsValid(id) ? static_cast<Collider*>(world_.GetColliderUserData(id)) : nullptr;
}

RigidBody* PhysicsModule::BodyOf(BodyId id) const {
    return world_.IsValid(id) ? static_cast<RigidBody*>(world_.GetBodyUserData(id)) : nullptr;
}

// ---- bindings ----

namespace {
// The nearest rigid body on the object or a parent; null when that body is not simulated yet.
RigidBody* BodyFor(const Collider& c) {
    for (const Transform* t = c.transform(); t; t = t->parent()) {
        RigidBody* b = t->gameObject()->GetComponent<RigidBody>();
        // The search ends at the first enabled body even if it is not simulated yet; going on
        // would bind the collider to a body further up. A disabled body is passed over.
        if (b && b->enabled()) return b->bodyId() ? b : nullptr;
    }
    return nullptr;
}

// The collider's pose in its body's frame (unscaled), or in the world without a body.
void PoseFor(const Collider& c, const RigidBody* body, Vector3& position, Quaternion& rotation) {
    const Transform* t = c.transform();
    position = t->position();
    rotation = t->rotation();
    if (!body) return;
    const Transform* bt = body->transform();
    // Undoes the body's rotation. With the body at (5, 0, 0) turned 180 degrees about y and the
    // collider at (7, 0, 0), the offset (2, 0, 0) becomes (-2, 0, 0). Starting from world
    // positions means that parent scale is already in the offset.
    Quaternion inv = Quaternion::Inverse(bt->rotation());
    position = inv * (position - bt->position());
    rotation = inv * rotation;
}
}  // namespace

void PhysicsModule::MakeCollider(Collider* c) {
    RigidBody* body = BodyFor(*c);
    const Transform* t = c->transform();
    ColliderDesc d;
    d.shape = c->Shape(t->lossyScale());
    PoseFor(*c, body, d.position, d.rotation);
    d.isTrigger = c->isTrigger_;
    d.layer = c->gameObject()->layer();
    d.friction = c->friction_;
    d.bounciness = c->bounciness_;
    d.userData = c;
    c->collider_ = world_.CreateCollider(d, body ? body->body_ : BodyId{});
    c->boundBody_ = body;
    // These values must describe what was just sent to the world, because SyncCollider compares
    // against them to decide what to update.
    c->syncedChange_ = t->changeCount();
    c->syncedParent_ = t->parent();
    c->syncedLayer_ = d.layer;
    c->syncedScale_ = t->lossyScale();
    c->syncedPosition_ = d.position;
    c->syncedRotation_ = d.rotation;
    c->shapeDirty_ = false;
    // The new world collider has no record of ignored pairs, so they are applied again. If the
    // other collider is not made yet, its own MakeCollider run replays the pair later.
    for (const auto& [x, y] : ignored_) {
        if (x == c && y) world_.IgnoreCollision(c->collider_, y->collider_);
        if (y == c && x) world_.IgnoreCollision(c->collider_, x->collider_);
    }
}

// The component stays in colliders_, so Rebind can make it again; removing it for good also takes
// the erasing done in RemoveCollider.
void PhysicsModule::DropCollider(Collider* c) {
    world_.DestroyCollider(c->collider_);
    c->collider_ = {};
    c->boundBody_ = nullptr;
}

void PhysicsModule::Rebind() {
    // Cleared before the work, so a change marked while it runs is kept for the next sync.
    bindingsDirty_ = false;
    // Looping over a copy means that a change to colliders_ during the loop cannot invalidate it.
    std::vector<Ref<Collider>> list = colliders_;
    for (auto& r : list) {
        Collider* c = r.get();
        if (!c) continue;
        RigidBody* body = BodyFor(*c);
        // Colliders that already sit on the right body keep their world collider and its id.
        if (c->collider_ && c->boundBody_.get() == body) continue;
        DropCollider(c);
        MakeCollider(c);
    }
}

// ---- sync ----

// Only what was written since the last sync is looked at: each written transform's subtree is
// walked once, and the bodies and colliders found there are brought up to date.
void PhysicsModule::SyncTransforms() {
    // The write list, the walk stack and the dirty lists are shared members, so a nested sync
    // would overwrite those of the one in progress. It returns at once instead.
    if (syncing_) return;
    syncing_ = true;
    if (bindingsDirty_) Rebind();
    Transform::TakeWrites(written_);
    if (!written_.empty()) {
        // A new number per sync makes the marks of earlier syncs count as unseen without clearing
        // them. Wrap-around skips 0.
        if (++visit_ == 0) ++visit_;
        dirtyBodies_.clear();
        dirtyColliders_.clear();
        for (Transform* root : written_) {
            // Children are walked too, because moving a parent moves the bodies and colliders
            // below it. An explicit stack avoids recursion in deep hierarchies.
            walk_.assign(1, root);
            while (!walk_.empty()) {
                Transform* t = walk_.back();
                walk_.pop_back();
                // A transform seen in this sync was walked with its whole subtree.
                if (t->physicsLink.visit == visit_) continue;
                t->physicsLink.visit = visit_;
                for (RigidBody* b : t->physicsLink.bodies)
                    if (b->body_) dirtyBodies_.push_back(b);
                for (Collider* c : t->physicsLink.colliders)
                    if (c->collider_) dirtyColliders_.push_back(c);
                walk_.insert(walk_.end(), t->children().begin(), t->children().end());
            }
        }
        for (RigidBody* b : dirtyBodies_) SyncBody(b);
        for (Collider* c : dirtyColliders_)
            if (c->collider_) SyncCollider(c);
        written_.clear();
    }
    // Joints come after the bodies because CreateConeTwistJoint takes the rest pose from where the
    // bodies stand in the world at that moment.
    if (jointsDirty_) SyncJoints();
    syncing_ = false;
}

void PhysicsModule::SyncBody(RigidBody* b) {
    Transform* t = b->transform();
    int layer = b->gameObject()->layer();
    // Compared on its own, ahead of the early return, so a layer change without a move still gets
    // through.
    if (layer != b->syncedLayer_) {
        world_.SetBodyLayer(b->body_, layer);
        b->syncedLayer_ = layer;
    }
    uint64_t count = t->changeCount();
    // WriteBack stores the new count after moving a transform, so poses that came from the
    // simulation stop here and are not sent back as if a script had written them.
    if (count == b->syncedChange_ && t->parent() == b->syncedParent_) return;
    b->syncedChange_ = count;
    b->syncedParent_ = t->parent();
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    // A kinematic body that moved 1.5 units is swept there, so the step sees a velocity. At 2
    // units or more its pose is set outright, as it is for a dynamic body at any distance.
    if (b->isKinematic_ && Vector3::Distance(p, world_.GetBodyPosition(b->body_)) < kKinematicTeleport) {
        world_.MovePosition(b->body_, p);
        world_.MoveRotation(b->body_, q);
    } else {
        world_.SetBodyPose(b->body_, p, q);
    }
}

void PhysicsModule::SyncCollider(Collider* c) {
    if (!c->collider_) {
        MakeCollider(c);
        return;
    }
    Transform* t = c->transform();
    int layer = c->gameObject()->layer();
    if (layer != c->syncedLayer_) {
        world_.SetColliderLayer(c->collider_, layer);
        c->syncedLayer_ = layer;
    }
    uint64_t count = t->changeCount();
    if (!c->shapeDirty_ && count == c->syncedChange_ && t->parent() == c->syncedParent_) return;
    // The search up the hierarchy runs only when the parent differs. A change of body calls for a
    // new world collider, and MakeCollider refreshes all the synced values, so nothing is left to
    // do afterwards.
    if (t->parent() != c->syncedParent_ && BodyFor(*c) != c->boundBody_.get()) {
        DropCollider(c);
        MakeCollider(c);
        return;
    }
    c->syncedChange_ = count;
    c->syncedParent_ = t->parent();
    Vector3 scale = t->lossyScale();
    // Scale is built into the shape, so a change of scale needs a new shape just as an edited
    // collider does.
    if (c->shapeDirty_ || scale != c->syncedScale_) {
        world_.SetColliderShape(c->collider_, c->Shape(scale));
        c->syncedScale_ = scale;
        c->shapeDirty_ = false;
    }
    Vector3 p;
    Quaternion q;
    PoseFor(*c, c->boundBody_.get(), p, q);
    // The pose is relative to the body, so when both move together and it comes out the same,
    // nothing is sent.
    if (p != c->syncedPosition_ || q != c->syncedRotation_) {
        world_.SetColliderPose(c->collider_, p, q);
        c->syncedPosition_ = p;
        c->syncedRotation_ = q;
    }
}

void PhysicsModule::SyncJoints() {
    jointsDirty_ = false;
    Prune(joints_);
    for (auto& r : joints_) {
        CharacterJoint* j = r.get();
        if (!j) continue;
        RigidBody* own = j->GetComponent<RigidBody>();
        BodyId a = own ? own->bodyId() : BodyId{};
        BodyId b = j->connectedBody ? j->connectedBody->bodyId() : BodyId{};
        // A connected body that is gone or not simulated leaves the joint unmade, never pinned to the world.
        bool waiting = !a || j->connectedBody.dead() || (j->connectedBody && !b);
        // A joint is kept only while it is valid and both body ids are those it was made with. A
        // body that left and came back under another id gets its joint made again.
        if (world_.IsValid(j->joint_) && j->madeFor_ == a && j->madeWith_ == b) continue;
        world_.DestroyJoint(j->joint_);
        j->joint_ = {};
        // The joint stays listed and gets another try when jointsDirty_ is next set, as AddBody
        // does.
        if (waiting) continue;
        ConeTwistJointDesc d;
        d.body = a;
        d.connectedBody = b;
        d.anchor = j->anchor;
        d.axis = j->axis;
        d.swingAxis = j->swingAxis;
        d.lowTwistLimit = j->lowTwistLimit;
        d.highTwistLimit = j->highTwistLimit;
        d.swing1Limit = j->swing1Limit;
        d.swing2Limit = j->swing2Limit;
        d.enableCollision = j->enableCollision;
        j->joint_ = world_.CreateConeTwistJoint(d);
        j->madeFor_ = a;
        j->madeWith_ = b;
    }
}

// ---- step ----

void PhysicsModule::OnPhysicsSimulate(float fixedDt) {
    Prune(bodies_);
    Prune(colliders_);
    // The order matters: syncing first lets the step start from the poses that scripts wrote, and
    // writing back before the hooks lets callbacks see transforms where the step left them.
    SyncTransforms();
    world_.Step(fixedDt);
    WriteBack();
    DeliverContacts();
    DeliverTriggers();
}

// Dynamic bodies move their transforms, parents before children so nested bodies (a ragdoll) land
// where the world has them.
void PhysicsModule::WriteBack() {
    std::vector<std::pair<int, RigidBody*>> moved;
    for (auto& r : bodies_) {
        RigidBody* b = r.get();
        // Kinematic bodies follow their transforms, not the other way round, and sleeping bodies
        // have no new pose to write.
        if (!b || b->isKinematic_ || world_.IsSleeping(b->body_)) continue;
        moved.emplace_back(Depth(b->transform()), b);
    }
    // Moving a parent carries its children along: a child placed at 5 first would end at 6 once
    // its parent moved by 1. Bodies of equal depth keep their list order.
    std::stable_sort(moved.begin(), moved.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : moved)
        b->transform()->SetPositionAndRotation(world_.GetBodyPosition(b->body_),
                                               world_.GetBodyRotation(b->body_));
    // Counts are read once all the transforms are set, so SyncBody does not take these writes for
    // moves made by a script.
    for (auto& [depth, b] : moved) b->syncedChange_ = b->transform()->changeCount();
}

void PhysicsModule::DeliverContacts() {
    const auto& events = world_.contactEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        const ContactEvent& e = events[i];
        // Held as Refs because a hook may destroy either collider; the test inside the side loop
        // then ends delivery for this pair.
        Ref<Collider> a = ColliderOf(e.a);
        Ref<Collider> b = ColliderOf(e.b);
        if (!a || !b) continue;
        // Each side sees the other, with normals and impulse turned towards itself.
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? a.get() : b.get();
            Collider* other = side == 0 ? b.get() : a.get();
            if (!self || !other) break;
            // The event is stored from the view of a. An impulse of (0, 4, 0) reported to a
            // reaches b as (0, -4, 0).
            float sign = side == 0 ? 1.0f : -1.0f;
            Collision col;
            col.collider = other;
            col.rigidbody = BodyOf(side == 0 ? e.bodyB : e.bodyA);
            col.gameObject = other->gameObject();
            // The transform is that of the other side's body when it has one, while gameObject
            // above stays the collider's own object.
            col.transform = col.rigidbody ? col.rigidbody->transform() : other->transform();
            col.impulse = e.impulse * sign;
            col.relativeVelocity = e.relativeVelocity * sign;
            col.contacts.reserve(e.points.size());
            for (const WorldContactPoint& p : e.points)
                col.contacts.push_back({p.point, p.normal * sign, p.separation, self, other});
            const char* hook = HookName(e.phase, false);
            DeliverToSides(self, hook, [&](Component* c) {
                switch (e.phase) {
                    case ContactPhase::Enter:
                        c->OnCollisionEnter(col);
                        break;
                    case ContactPhase::Stay:
                        c->OnCollisionStay(col);
                        break;
                    case ContactPhase::Exit:
                        c->OnCollisionExit(col);
                        break;
                }
            });
        }
    }
}

void PhysicsModule::DeliverTriggers() {
    const auto& events = world_.triggerEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        const TriggerEvent& e = events[i];
        Ref<Collider> trigger = ColliderOf(e.trigger);
        Ref<Collider> other = ColliderOf(e.other);
        // The trigger's side hears first, then the other collider's side. If either collider is
        // gone by then, the rest of the event is dropped.
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? trigger.get() : other.get();
            // A Ref rather than a plain pointer, so each component's call below can tell whether
            // an earlier hook destroyed the collider it is about to be given.
            Ref<Collider> seen = side == 0 ? other : trigger;
            if (!self || !seen) break;
            DeliverToSides(self, HookName(e.phase, true), [&](Component* c) {
                if (!seen) return;  // destroyed by an earlier callback
                switch (e.phase) {
                    case ContactPhase::Enter:
                        c->OnTriggerEnter(*seen);
                        break;
                    case ContactPhase::Stay:
                        c->OnTriggerStay(*seen);
                        break;
                    case ContactPhase::Exit:
                        c->OnTriggerExit(*seen);
                        break;
                }
            });
        }
    }
}

}  // namespace engine
