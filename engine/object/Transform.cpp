/*
 * Stores position, rotation and scale relative to the parent and derives world values by walking
 * up the parent chain on each call. World setters convert to local values and go through the local
 * setters, which end in Touch. While tracking is on, written transforms gather in one shared list
 * that TakeWrites hands over as a batch. SetParent relinks the tree first, then updates scene and
 * active flags of the subtree, and only then notifies the engine.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {
// Shared by all transforms. A transform's writeSlot_ is its index in `list`, or -1 when it is not
// listed; `trackers` counts the users that turned tracking on.
struct Written {
    int trackers = 0;
    std::vector<Transform*> list;
};
Written& WrittenList() {
    static Written w;
    return w;
}
// Raised by SetParent and by destruction, but not by a change of sibling order.
uint64_t hierarchyCounter = 1;
}  // namespace

Transform::~Transform() {
    ++hierarchyCounter;
    // The entry is nulled rather than erased, because erasing would shift the slots other
    // transforms have stored.
    if (writeSlot_ >= 0) WrittenList().list[static_cast<size_t>(writeSlot_)] = nullptr;
}

uint64_t Transform::hierarchyVersion() {
    return hierarchyCounter;
}

void Transform::TrackWrites(bool on) {
    Written& w = WrittenList();
    // Requests are counted: after two calls with true and one with false, tracking is still on.
    // Surplus calls with false stop at 0.
    w.trackers = std::max(0, w.trackers + (on ? 1 : -1));
    if (w.trackers > 0) return;
    // Slots are reset before the list is cleared, or a later destructor would index into an empty
    // list.
    for (Transform* t : w.list)
        if (t) t->writeSlot_ = -1;
    w.list.clear();
}

void Transform::TakeWrites(std::vector<Transform*>& out) {
    Written& w = WrittenList();
    out.clear();
    for (Transform* t : w.list) {
        if (!t) continue;
        // With the slot reset, the next write can list this transform again.
        t->writeSlot_ = -1;
        out.push_back(t);
    }
    w.list.clear();
}

void Transform::AddToWritten() {
    Written& w = WrittenList();
    if (w.trackers == 0) return;
    // Expects writeSlot_ to be -1; with a second entry the destructor would null only the later
    // one.
    writeSlot_ = static_cast<int>(w.list.size());
    w.list.push_back(this);
}

void Transform::SetLocalPosition(Vector3 v) {
    localPosition_ = v;
    Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
    // Normalizing keeps rounding errors from building up over repeated rotations.
    localRotation_ = q.normalized();
    Touch();
}
void Transform::SetLocalScale(Vector3 v) {
    localScale_ = v;
    Touch();
}

Vector3 Transform::position() const {
    // The local position lies in the parent's space, so the parent's conversion applies, not this
    // transform's own.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 v) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(v) : v);
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so local is the parent's inverse times world.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    // Multiplies scales per axis and ignores rotation, so it is only approximate under rotated
    // parents with uneven scale.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scales, rotates, then moves: local (1,0,0) with scale 2, no rotation and position (3,0,0)
    // gives (5,0,0), which the parent then converts further.
    Vector3 p = localRotation_ * Vector3::Scale(local, localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse, outermost ancestor first: 5 - 3 = 2, and 2 times 1/2 gives
    // back 1.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    // An axis with zero scale yields 0 instead of a division by zero.
    auto inv = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
    return {p.x * inv(localScale_.x), p.y * inv(localScale_.y), p.z * inv(localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 local) const {
    Vector3 v = localRotation_ * Vector3::Scale(local, localScale_);
    return parent_ ? parent_->TransformVector(v) : v;
}

void Transform::Translate(Vector3 delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDeg, Space space) {
    Quaternion q = Quaternion::Euler(eulerDeg);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world axes.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float deg) {
    Quaternion q = Quaternion::AngleAxis(deg, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left alone.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so parenting to self is refused too, before anything has
    // changed.
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Read before relinking, because these values depend on the old parent chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    ++hierarchyCounter;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 becomes local 3; for a zero parent scale the
        // world value is used as it is.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    Touch();
    SceneObject* obj = gameObject();
    // During teardown or without an engine only the links change; flags and hooks are left alone.
    if (!obj || !obj->alive() || !Engine::HasCurrent()) return;
    // Detaching to a root keeps the current scene.
    if (parent_ && parent_->gameObject()) obj->scene_ = parent_->gameObject()->scene();
    bool was = obj->activeInHierarchy();
    std::vector<SceneObject*> stack{obj};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = obj->scene_;
        o->UpdateActiveInHierarchy();
        for (Transform* c : o->transform()->children_) stack.push_back(c->gameObject());
    }
    if (obj->destroyRequested_ && !obj->activeInHierarchy()) return;
    if (was != obj->activeInHierarchy()) {
        if (obj->activeInHierarchy()) {
            Engine::Current().OnObjectActivated(obj);
        } else {
            Engine::Current().OnObjectDeactivated(obj);
        }
    }
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Takes one path part per round: "B/C" finds child B, then C below it. Among children with equal
// names the first sibling is taken, without going back to try another. An empty path returns this
// transform, a missing part nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The limit is taken after removal: with three siblings, two remain, so an index of 3 becomes
    // 2 and means last.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    // Works on a copy, because SetParent erases each child from children_ during the loop.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

uint64_t Transform::changeCount() const {
    uint64_t n = 0;
    // Sums the whole chain, so a change to an ancestor alters the result as well.
    for (const Transform* t = this; t; t = t->parent_) n += t->localChanges_;
    return n;
}

namespace {
struct TransformFields {
    static void Reflect(TypeBuilder<Transform>& r) {
        // These property names map to local values, and rotation is exposed as Euler angles.
        r.Property("position", &Transform::localPosition, &Transform::SetLocalPosition);
        r.Property("rotation", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
        r.Property("scale", &Transform::localScale, &Transform::SetLocalScale);
    }
};
}  // namespace

HC_REGISTER_TYPE_WITH(Transform, Component, TransformFields::Reflect)

}  // namespace engine
