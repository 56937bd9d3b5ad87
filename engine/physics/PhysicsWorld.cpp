/*
 * Settings, bodies and colliders of the physics world, carried out on Bullet objects. Calls mostly
 * follow one path: an id is resolved to a slot record through Impl, input is checked, the value
 * goes into the record's `desc`, and a helper on Impl carries it over to Bullet. Solid colliders
 * on a body are children of that body's one compound shape, so changing them means rebuilding the
 * compound, while static colliders and triggers have an object of their own. Shapes are owned by
 * the records and only pointed at by Bullet, so code that frees or replaces one detaches it first.
 * Ignored pairs are lifted before a collider changes objects and applied again afterwards.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Diagnostics.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {

// Bullet's default thresholds (0.8 m/s) would freeze props that are still visibly sliding.
constexpr float kSleepLinear = 0.08f;
// Radians per second; Bullet's own default is 1.0.
constexpr float kSleepAngular = 0.1f;

// Takes the most recently freed slot, or appends one. Index 0 stands for "no body" in a collider's
// `body` field, so slot 0 of the bodies has to be occupied before the first call.
template <class Rec>
uint32_t Allocate(std::vector<Rec>& slots, std::vector<uint32_t>& freeList) {
    uint32_t i;
    if (!freeList.empty()) {
        i = freeList.back();
        freeList.pop_back();
    } else {
        i = static_cast<uint32_t>(slots.size());
        // Appending may move the whole vector, so references to records of the same kind must be
        // taken after this call.
        slots.emplace_back();
    }
    // The generation outlives the reset. With it back at its default, an old id for this slot
    // could match the new occupant.
    uint32_t gen = slots[i].generation;
    slots[i] = Rec{};
    slots[i].generation = gen;
    slots[i].alive = true;
    return i;
}

// Frees a slot and makes the ids given out for it stale by raising the generation. Overwriting the
// record also destroys what it owns, so its Bullet objects must have left the world by now.
template <class Rec>
void Release(std::vector<Rec>& slots, std::vector<uint32_t>& freeList, uint32_t i) {
    uint32_t gen = slots[i].generation + 1;
    slots[i] = Rec{};
    // Generation 0 means "none", so 4294967295 + 1, which wraps to 0, becomes 1.
    slots[i].generation = gen == 0 ? 1 : gen;
    freeList.push_back(i);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it.
PhysicsWorld::~PhysicsWorld() = default;

// ---- the API edge ----

namespace {
bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
std::string Named(const std::string& name) { return name.empty() ? "a body" : "'" + name + "'"; }
}  // namespace

// Finite values return before any lookup. For a bad value the result is false even if the id is
// stale; the id only decides whether there is a body to name in the warning.
bool PhysicsWorld::AcceptFinite(BodyId id, const char* what, Vector3 v) {
    if (IsFinite(v)) return true;
    const BodyRec* b = impl_->Body(id);
    if (b && id.index < warnedNonFinite_.size() && !warnedNonFinite_[id.index]) {
        warnedNonFinite_[id.index] = true;
        ReportWarning(std::string("physics: ignored a non-finite ") + what + " for " + Named(b->desc.name) +
                      " (further ones for it are ignored silently)");
    }
    return false;
}

bool PhysicsWorld::AcceptFinite(BodyId id, const char* what, Quaternion q) {
    if (IsFinite(q)) return true;
    // Passes a NaN vector on so that both overloads share one warning flag; the result is false
    // here.
    return AcceptFinite(id, what, Vector3{NAN, NAN, NAN});
}

// Layers are used as shift counts and as indices into the 32-row matrix, so a value such as 32 or
// -1 must be replaced before it is stored.
int PhysicsWorld::CheckedLayer(int layer, const std::string& name, const char* what) const {
    if (layer >= 0 && layer <= 31) return layer;
    ReportWarning(std::string("physics: layer ") + std::to_string(layer) + " of " + what + " " + Named(name) +
                  " is out of range (0 to 31); using layer 0");
    return 0;
}

// ---- settings ----

void PhysicsWorld::SetGravity(Vector3 g) {
    impl_->gravity = ToBt(g);
    impl_->world->setGravity(impl_->gravity);
    // Bodies carry BT_DISABLE_WORLD_GRAVITY, so Bullet's world setting does not reach them; each
    // live one is given its gravity separately, which is what makes `useGravity` work per body.
    for (auto& b : impl_->bodies)
        if (b.alive) impl_->ApplyGravity(b);
}
Vector3 PhysicsWorld::gravity() const {
    return FromBt(impl_->gravity);
}

void PhysicsWorld::SetCollisionMatrix(const std::array<uint32_t, 32>& rows) {
    // The loop below tests `rows`, not the matrix it is clearing, so the outcome does not depend
    // on the order of visits. If row 3 has bit 5 but row 5 lacks bit 3, bit 5 of row 3 is cleared.
    impl_->matrix = rows;
    // Keep it symmetric: a pair collides only when both rows agree.
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (!((rows[a] >> b) & 1u) || !((rows[b] >> a) & 1u)) impl_->matrix[a] &= ~(1u << b);
    impl_->RefreshAllFilters();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto& m = impl_->matrix;
    // Both rows change together to keep the matrix symmetric; for a == b the two lines touch the
    // same bit.
    if (ignore) {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
    // Bullet objects hold their matrix row as a filter mask, so a changed matrix has no effect on
    // existing ones until it is handed out again.
    impl_->RefreshAllFilters();
}
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !impl_->LayersCollide(a, b);
}
void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
    impl_->queriesHitTriggers = hit;
}
bool PhysicsWorld::queriesHitTriggers() const {
    return impl_->queriesHitTriggers;
}

// ---- bodies ----

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    // The record is filled and its pose cleaned before the rigid body is built from it; the body
    // enters the world only once its pose, flags and slot index are set.
    Impl& w = *impl_;
    uint32_t i = Allocate(w.bodies, w.freeBodies);
    BodyRec& b = w.bodies[i];
    b.desc = desc;
    // Bullet takes mass 0 as "static", so zero and negative masses are raised to a tiny positive
    // one. NaN and infinity become 1 kg.
    b.desc.mass = std::isfinite(desc.mass) ? std::max(desc.mass, 1e-7f) : 1.0f;
    b.desc.layer = CheckedLayer(desc.layer, desc.name, "body");
    // The flag must exist and be cleared before the pose check below, which may set it; a reused
    // slot would otherwise inherit the silence of its former body.
    if (warnedNonFinite_.size() <= i) warnedNonFinite_.resize(i + 1);
    warnedNonFinite_[i] = false;
    if (!IsFinite(desc.position) || !IsFinite(desc.rotation)) {
        // Called only for its warning. One bad component resets both position and rotation.
        AcceptFinite({i, b.generation}, "pose", Vector3{NAN, NAN, NAN});
        b.desc.position = {};
        b.desc.rotation = {};
    }
    b.compound = std::make_unique<btCompoundShape>(true, 0);
    // Stands in as a child while the body has no solid colliders. The compound keeps only a
    // pointer, so the record owns the placeholder as well.
    b.placeholder = std::make_unique<btEmptyShape>();
    b.compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
    // There is no motion state, so the pose is written directly to the rigid body below.
    btRigidBody::btRigidBodyConstructionInfo info(b.desc.mass, nullptr, b.compound.get());
    info.m_friction = 0.6f;
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    b.rb = std::make_unique<btRigidBody>(info);
    // Leads from the Bullet object back to the slot.
    b.rb->setUserIndex(static_cast<int>(i));
    b.rb->setUserIndex2(kNone);
    b.rb->setFlags(b.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.rb->setWorldTransform(ToBt(b.desc.position, b.desc.rotation));
    // Bullet derives a kinematic body's velocity from the difference between its interpolation and
    // world transforms; making them equal starts it without a false one.
    b.rb->setInterpolationWorldTransform(b.rb->getWorldTransform());
    w.AddBodyToWorld(b);
    w.ApplyConstraints(b);
    w.UpdateCcd(b);
    return {i, b.generation};
}

void PhysicsWorld::DestroyBody(BodyId id) {
    Impl& w = *impl_;
    BodyRec* b = w.Body(id);
    if (!b) return;
    // Bullet constraints refer to their rigid bodies, so joints at either end have to go before
    // the body does.
    for (uint32_t j = 1; j < w.joints.size(); ++j)
        if (w.joints[j].alive && (w.joints[j].bodyA == id.index || w.joints[j].bodyB == id.index))
            DestroyJoint({j, w.joints[j].generation});
    // Its colliders become static where they are, as when a rigid body is removed from an object.
    btTransform frame = w.BodyFrame(*b);
    // A copy, because the record's own list is cleared and the record released before the second
    // loop needs the indices.
    std::vector<uint32_t> attached = b->colliders;
    for (uint32_t ci : attached) {
        ColliderRec& c = w.colliders[ci];
        // Lifted while the collider still belongs to the body; once `body` is 0, the pairs concern
        // a different Bullet object.
        w.ApplyIgnores(ci, false);
        w.DropPairsOf(ci);
        // Turns the pose from body-relative to world: with an unrotated body at (10, 0, 0), a
        // collider at (1, 0, 0) ends up at (11, 0, 0).
        btTransform t = frame * ToBt(c.desc.position, c.desc.rotation);
        c.desc.position = FromBt(t.getOrigin());
        c.desc.rotation = FromBt(t.getRotation());
        c.body = 0;
        c.childIndex = -1;
    }
    b->colliders.clear();
    b->children.clear();
    w.RemoveBodyFromWorld(*b);
    // Frees the rigid body and its compound, hence after the removal from the world. `b` must not
    // be used as this body from here on.
    Release(w.bodies, w.freeBodies, id.index);
    // With the body gone, each former child is built as a static collider and its ignored pairs
    // are applied to its new object.
    for (uint32_t ci : attached) {
        w.BuildShape(w.colliders[ci]);
        w.RefreshColliderObject(ci);
        w.ApplyIgnores(ci, true);
    }
}

bool PhysicsWorld::IsValid(BodyId id) const {
    return impl_->Body(id) != nullptr;
}

void PhysicsWorld::SetBodyPose(BodyId id, Vector3 position, Quaternion rotation) {
    BodyRec* b = impl_->Body(id);
    // Both parts are checked before anything is written, so a bad rotation also leaves the
    // position as it was.
    if (!b || !AcceptFinite(id, "position", position) || !AcceptFinite(id, "rotation", rotation)) return;
    impl_->SetBodyFrame(*b, ToBt(position, rotation.normalized()));
    // Bullet does not simulate sleeping bodies: one teleported into the air while asleep would
    // hang there.
    if (!b->desc.isKinematic) b->rb->activate(true);
}

Vector3 PhysicsWorld::GetBodyPosition(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    // Bullet's own transform sits at the centre of mass, so the position goes through BodyFrame.
    // The two frames share their orientation, which is why GetBodyRotation can read the rigid body
    // directly.
    return b ? FromBt(impl_->BodyFrame(*b).getOrigin()) : Vector3{};
}

Quaternion PhysicsWorld::GetBodyRotation(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    return b ? FromBt(b->rb->getWorldTransform().getRotation()) : Quaternion{};
}

void PhysicsWorld::MovePosition(BodyId id, Vector3 position) {
    BodyRec* b = impl_->Body(id);
    if (!b || !AcceptFinite(id, "position", position)) return;
    if (!b->desc.isKinematic) {
        SetBodyPose(id, position, GetBodyRotation(id));
        return;
    }
    // Only the origin is replaced, so the current rotation is kept; MoveRotation does the reverse.
    btTransform frame = impl_->BodyFrame(*b);
    frame.setOrigin(ToBt(position));
    impl_->MoveKinematic(*b, frame);
}

void PhysicsWorld::MoveRotation(BodyId id, Quaternion rotation) {
    BodyRec* b = impl_->Body(id);
    if (!b || !AcceptFinite(id, "rotation", rotation)) return;
    if (!b->desc.isKinematic) {
        SetBodyPose(id, GetBodyPosition(id), rotation);
        return;
    }
    btTransform frame = impl_->BodyFrame(*b);
    frame.setRotation(ToBt(rotation.normalized()));
    impl_->MoveKinematic(*b, frame);
}

Vector3 PhysicsWorld::GetVelocity(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    return b ? FromBt(b->rb->getLinearVelocity()) : Vector3{};
}

void PhysicsWorld::SetVelocity(BodyId id, Vector3 v) {
    BodyRec* b = impl_->Body(id);
    // Kinematic bodies are skipped because their velocity follows from their moves.
    if (!b || b->desc.isKinematic || !AcceptFinite(id, "velocity", v)) return;
    // A sleeping body ignores a new velocity unless woken first.
    b->rb->activate(true);
    // The factor removes motion along frozen axes: with a factor of (1, 0, 1), a velocity of (3,
    // 2, 0) becomes (3, 0, 0).
    b->rb->setLinearVelocity(ToBt(v) * b->rb->getLinearFactor());
}

Vector3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    return b ? FromBt(b->rb->getAngularVelocity()) : Vector3{};
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 w) {
    BodyRec* b = impl_->Body(id);
    if (!b || b->desc.isKinematic || !AcceptFinite(id, "angular velocity", w)) return;
    b->rb->activate(true);
    b->rb->setAngularVelocity(ToBt(w) * b->rb->getAngularFactor());
}

Vector3 PhysicsWorld::GetWorldCenterOfMass(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    return b ? FromBt(b->rb->getCenterOfMassPosition()) : Vector3{};
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    BodyRec* b = impl_->Body(id);
    // A non-finite mass leaves the old one in place, whereas CreateBody, having no old one, uses 1
    // kg.
    if (!b || !std::isfinite(mass)) return;
    b->desc.mass = std::max(mass, 1e-7f);
    impl_->UpdateMassProps(*b);
}
float PhysicsWorld::GetMass(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    return b ? b->desc.mass : 0.0f;
}

void PhysicsWorld::SetDrag(BodyId id, float drag) {
    // Negative drag would speed the body up, so it is raised to 0. The value stays in the record;
    // Bullet's own damping is not touched here.
    if (BodyRec* b = impl_->Body(id)) b->desc.drag = std::max(drag, 0.0f);
}
float PhysicsWorld::GetDrag(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    return b ? b->desc.drag : 0.0f;
}
void PhysicsWorld::SetAngularDrag(BodyId id, float drag) {
    if (BodyRec* b = impl_->Body(id)) b->desc.angularDrag = std::max(drag, 0.0f);
}
float PhysicsWorld::GetAngularDrag(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    return b ? b->desc.angularDrag : 0.0f;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool use) {
    BodyRec* b = impl_->Body(id);
    // Returning early for an unchanged value also avoids waking a sleeping body for nothing.
    if (!b || b->desc.useGravity == use) return;
    b->desc.useGravity = use;
    impl_->ApplyGravity(*b);
    if (!b->desc.isKinematic) b->rb->activate(true);
}
bool PhysicsWorld::GetUseGravity(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    return b && b->desc.useGravity;
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    BodyRec* b = impl_->Body(id);
    if (!b || b->desc.isKinematic == kinematic) return;
    // The flag changes while the body is out of the world, because Bullet decides how to file a
    // body when it is added.
    impl_->RemoveBodyFromWorld(*b);
    b->desc.isKinematic = kinematic;
    // A body let go starts at rest: the velocity Bullet derived from kinematic moves is not its own.
    b->rb->setLinearVelocity(btVector3(0, 0, 0));
    b->rb->setAngularVelocity(btVector3(0, 0, 0));
    impl_->AddBodyToWorld(*b);
    impl_->ApplyConstraints(*b);
}
bool PhysicsWorld::IsKinematic(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    return b && b->desc.isKinematic;
}

void PhysicsWorld::SetConstraints(BodyId id, RigidbodyConstraints c) {
    BodyRec* b = impl_->Body(id);
    if (!b) return;
    b->desc.constraints = c;
    impl_->ApplyConstraints(*b);
}
RigidbodyConstraints PhysicsWorld::GetConstraints(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    return b ? b->desc.constraints : RigidbodyConstraints::None;
}

void PhysicsWorld::SetCollisionDetectionMode(BodyId id, CollisionDetectionMode mode) {
    BodyRec* b = impl_->Body(id);
    if (!b) return;
    b->desc.collisionDetectionMode = mode;
    impl_->UpdateCcd(*b);
}
CollisionDetectionMode PhysicsWorld::GetCollisionDetectionMode(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    return b ? b->desc.collisionDetectionMode : CollisionDetectionMode::Discrete;
}

void PhysicsWorld::SetBodyLayer(BodyId id, int layer) {
    BodyRec* b = impl_->Body(id);
    if (!b) return;
    b->desc.layer = CheckedLayer(layer, b->desc.name, "body");
    impl_->RefreshBodyFilter(*b);
}

void PhysicsWorld::Sleep(BodyId id) {
    BodyRec* b = impl_->Body(id);
    if (!b || b->desc.isKinematic) return;
    b->rb->setLinearVelocity(btVector3(0, 0, 0));
    b->rb->setAngularVelocity(btVector3(0, 0, 0));
    // Forces gathered for the next step are dropped too, so that they cannot push the body after
    // it was put to rest.
    b->force = b->acceleration = b->torque = b->angularAcceleration = Vector3{};
    b->rb->setActivationState(ISLAND_SLEEPING);
}
void PhysicsWorld::WakeUp(BodyId id) {
    BodyRec* b = impl_->Body(id);
    if (b && !b->desc.isKinematic) b->rb->activate(true);
}
bool PhysicsWorld::IsSleeping(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    // A body that Bullet merely considers ready for sleep (WANTS_DEACTIVATION) still counts as
    // awake.
    return b && b->rb->getActivationState() == ISLAND_SLEEPING;
}
void* PhysicsWorld::GetBodyUserData(BodyId id) const {
    const BodyRec* b = impl_->Body(id);
    return b ? b->desc.userData : nullptr;
}

// ---- colliders ----

ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc, BodyId body) {
    Impl& w = *impl_;
    BodyRec* b = w.Body(body);
    uint32_t i = Allocate(w.colliders, w.freeColliders);
    ColliderRec& c = w.colliders[i];
    c.desc = desc;
    c.desc.layer = CheckedLayer(desc.layer, b ? b->desc.name : std::string(), "a collider of");
    c.desc.rotation = desc.rotation.normalized();
    // An empty or stale body id gives a static collider, and `desc` is then read as a world pose.
    c.body = b ? body.index : 0;
    w.BuildShape(c);
    if (b) {
        b->colliders.push_back(i);
        // Comes after BuildShape and the push, since the compound is put together from the body's
        // collider list and points at their shapes. Triggers stay out of it, as they must not
        // affect contacts.
        if (!c.desc.isTrigger) w.RebuildCompound(body.index);
    }
    w.RefreshColliderObject(i);
    return {i, c.generation};
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    Impl& w = *impl_;
    ColliderRec* c = w.Collider(id);
    if (!c) return;
    // Has to precede the erasing below: the pairs are still needed to undo their effect on the
    // Bullet objects.
    w.ApplyIgnores(id.index, false);
    // Pairs are keyed by slot index without a generation, so one left behind would apply to the
    // next collider given this slot.
    for (auto it = w.ignoredPairs.begin(); it != w.ignoredPairs.end();)
        it = (it->a == id.index || it->b == id.index) ? w.ignoredPairs.erase(it) : std::next(it);
    w.DropPairsOf(id.index);
    w.RemoveColliderObject(*c);
    uint32_t body = c->body;
    bool solid = !c->desc.isTrigger;
    if (body) {
        auto& list = w.bodies[body].colliders;
        list.erase(std::remove(list.begin(), list.end(), id.index), list.end());
    }
    // The compound still points at the shape: rebuild it before the shape goes.
    c->desc.enabled = false;
    if (body && solid) w.RebuildCompound(body);
    Release(w.colliders, w.freeColliders, id.index);
}

bool PhysicsWorld::IsValid(ColliderId id) const {
    return impl_->Collider(id) != nullptr;
}

BodyId PhysicsWorld::GetColliderBody(ColliderId id) const {
    const ColliderRec* c = impl_->Collider(id);
    return c && c->body ? impl_->BodyIdOf(c->body) : BodyId{};
}

void PhysicsWorld::SetColliderPose(ColliderId id, Vector3 position, Quaternion rotation) {
    Impl& w = *impl_;
    ColliderRec* c = w.Collider(id);
    if (!c) return;
    // A bad pose on a body uses up that body's single warning; static colliders have no body to
    // name and share one flag for the whole world.
    if (!IsFinite(position) || !IsFinite(rotation)) {
        if (c->body) {
            AcceptFinite({c->body, w.bodies[c->body].generation}, "collider pose", Vector3{NAN, NAN, NAN});
        } else if (!warnedStaticCollider_) {
            warnedStaticCollider_ = true;
            ReportWarning("physics: ignored a non-finite pose for a static collider (further ones are ignored silently)");
        }
        return;
    }
    c->desc.position = position;
    c->desc.rotation = rotation.normalized();
    // A solid child's pose is held inside the compound, so moving it means a rebuild. Triggers and
    // static colliders have their own object, moved below.
    if (c->body && !c->desc.isTrigger) {
        w.RebuildCompound(c->body);
        return;
    }
    if (!c->objectInWorld) return;
    // The centre is an offset in the collider's own frame, so it is turned along with it: at
    // position (5, 0, 0), with a quarter turn taking x to y, a centre of (1, 0, 0) lands at (5, 1,
    // 0).
    btTransform local = ToBt(c->desc.position, c->desc.rotation) *
                        btTransform(btQuaternion::getIdentity(), ToBt(c->desc.shape.center));
    c->object->setWorldTransform(c->body ? w.BodyFrame(w.bodies[c->body]) * local : local);
    // Refreshes the broadphase box now, so that queries made before the next step find the
    // collider in its new place.
    w.world->updateSingleAabb(c->object.get());
}

// Any change of what the collider is made of goes through here: detach, change, reattach.
namespace {
// Ignored pairs are added and removed as +1 and -1, so the two ApplyIgnores calls must stay
// balanced around the change. `change` may replace the shape or the flags but must leave `c.body`
// alone, as both the rebuild and the pair cleaning rely on it.
template <class F>
void Restructure(PhysicsWorld::Impl& w, uint32_t ci, F&& change) {
    ColliderRec& c = w.colliders[ci];
    w.ApplyIgnores(ci, false);
    // Taken before and after, because a collider that stops being a solid child must be removed
    // from the compound just as a new one must be added. Turning a solid into a trigger gives
    // true, then false, and still rebuilds.
    bool wasSolidChild = c.body && !c.desc.isTrigger && c.desc.enabled;
    change(c);
    bool isSolidChild = c.body && !c.desc.isTrigger && c.desc.enabled;
    if (wasSolidChild || isSolidChild) w.RebuildCompound(c.body);
    w.RefreshColliderObject(ci);
    if (c.body) w.CleanPairs(*w.bodies[c.body].rb);
    w.ApplyIgnores(ci, true);
}
}  // namespace

void PhysicsWorld::SetColliderShape(ColliderId id, const ShapeDesc& shape) {
    if (!impl_->Collider(id)) return;
    Impl& w = *impl_;
    Restructure(w, id.index, [&](ColliderRec& c) {
        // The compound must drop the old shape before it is freed.
        bool solidChild = c.body && !c.desc.isTrigger && c.desc.enabled;
        if (solidChild) {
            c.desc.enabled = false;
            w.RebuildCompound(c.body);
            // Restored before Restructure looks at the flag again, so its own rebuild puts the
            // collider back with the new shape.
            c.desc.enabled = true;
        }
        // The collider's own object, if it has one, points at the old shape as well, so it goes
        // before BuildShape replaces it.
        w.RemoveColliderObject(c);
        c.desc.shape = shape;
        w.BuildShape(c);
    });
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    ColliderRec* c = impl_->Collider(id);
    if (!c || c->desc.enabled == enabled) return;
    if (!enabled) impl_->DropPairsOf(id.index);
    Restructure(*impl_, id.index, [&](ColliderRec& r) { r.desc.enabled = enabled; });
}
bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
    const ColliderRec* c = impl_->Collider(id);
    return c && c->desc.enabled;
}

void PhysicsWorld::SetColliderTrigger(ColliderId id, bool trigger) {
    ColliderRec* c = impl_->Collider(id);
    if (!c || c->desc.isTrigger == trigger) return;
    // Solid contacts and trigger overlaps are reported as different events, so pairs recorded
    // under the old role are dropped before the switch.
    impl_->DropPairsOf(id.index);
    Restructure(*impl_, id.index, [&](ColliderRec& r) { r.desc.isTrigger = trigger; });
}
bool PhysicsWorld::IsColliderTrigger(ColliderId id) const {
    const ColliderRec* c = impl_->Collider(id);
    return c && c->desc.isTrigger;
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    ColliderRec* c = impl_->Collider(id);
    if (!c) return;
    c->desc.layer = CheckedLayer(layer, c->body ? impl_->bodies[c->body].desc.name : std::string(), "a collider of");
    // Applies only to a solid with its own object; solids on a body are filtered by the body's
    // layer. Layer 3 gives group bit 8 and row 3 of the matrix as mask.
    if (c->objectInWorld && !c->desc.isTrigger)
        impl_->ApplyFilter(*c->object, 1 << c->desc.layer, static_cast<int>(impl_->matrix[c->desc.layer]));
}
int PhysicsWorld::GetColliderLayer(ColliderId id) const {
    const ColliderRec* c = impl_->Collider(id);
    return c ? c->desc.layer : 0;
}

void PhysicsWorld::SetColliderMaterial(ColliderId id, float friction, float bounciness) {
    ColliderRec* c = impl_->Collider(id);
    if (!c) return;
    c->desc.friction = friction;
    c->desc.bounciness = bounciness;
    if (c->object) {
        c->object->setFriction(friction);
        c->object->setRestitution(bounciness);
    }
    if (c->body) {
        // Bullet keeps one material per object: a body takes its first solid collider's.
        BodyRec& b = impl_->bodies[c->body];
        // Values set on a later child stay in its record and leave the body's material unchanged.
        if (!b.children.empty() && b.children[0] == id.index) {
            b.rb->setFriction(friction);
            b.rb->setRestitution(bounciness);
        }
    }
}

void* PhysicsWorld::GetColliderUserData(ColliderId id) const {
    const ColliderRec* c = impl_->Collider(id);
    return c ? c->desc.userData : nullptr;
}

void PhysicsWorld::GetColliderBounds(ColliderId id, Vector3& min, Vector3& max) const {
    min = max = Vector3{};
    const ColliderRec* c = impl_->Collider(id);
    if (!c) return;
    // Worked out from the stored pose and shape rather than from a Bullet object, so it also
    // answers for a collider that has none in the world.
    btTransform local = ToBt(c->desc.position, c->desc.rotation) *
                        btTransform(btQuaternion::getIdentity(), ToBt(c->desc.shape.center));
    btTransform t = c->body ? impl_->BodyFrame(impl_->bodies[c->body]) * local : local;
    btVector3 mn, mx;
    c->shape.shape->getAabb(t, mn, mx);
    min = FromBt(mn);
    max = FromBt(mx);
}

void PhysicsWorld::IgnoreCollision(ColliderId a, ColliderId b, bool ignore) {
    Impl& w = *impl_;
    if (!w.Collider(a) || !w.Collider(b) || a == b) return;
    // The smaller index goes first, so (7, 3) and (3, 7) share the key {3, 7}.
    PairKey k = a.index < b.index ? PairKey{a.index, b.index} : PairKey{b.index, a.index};
    bool has = w.ignoredPairs.count(k) != 0;
    // Repeating a call must not count twice, or a single switch back would not cancel it.
    if (has == ignore) return;
    if (ignore) {
        w.ignoredPairs.insert(k);
        // Solids on a body share its object, so several pairs can fall on the same two objects.
        // With two pairs ignored between two bodies, lifting one takes back only its own 1.
        w.SetObjectIgnore(w.ObjectOf(k.a), w.ObjectOf(k.b), 1);
    } else {
        w.ignoredPairs.erase(k);
        w.SetObjectIgnore(w.ObjectOf(k.a), w.ObjectOf(k.b), -1);
    }
}

bool PhysicsWorld::GetIgnoreCollision(ColliderId a, ColliderId b) const {
    if (!impl_->Collider(a) || !impl_->Collider(b)) return false;
    return impl_->PairIgnored(a.index, b.index);
}

}  // namespace engine
