#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

enum class Space { World, Self };

class Collider;
class RigidBody;

// Position, rotation and scale of a scene object, and its place in the hierarchy.
class Transform : public Component {
public:
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 v);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 v);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }

    Vector3 position() const;
    void SetPosition(Vector3 v);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    Vector3 TransformVector(Vector3 local) const;

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDeg, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float deg);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    Transform* parent() const { return parent_; }
    // Keeps the world pose when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Child path "A/B" below this transform, including inactive children.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    // Bumped by every write to this transform or an ancestor's; lets physics notice teleports.
    uint64_t changeCount() const;

    // Bumped by every reparent and every transform destroyed: lets caches of the chain of parents
    // (the canvas groups above a graphic) know when to look again.
    static uint64_t hierarchyVersion();

    // The written list: while some consumer tracks writes (the physics module), every transform
    // written (pose, parent, its object's layer) or marked with NoteWrite joins the list once until
    // the next TakeWrites. A write to a parent stands for its whole subtree; the consumer walks it.
    static void TrackWrites(bool on);
    // Hands over the transforms written since the last call (destroyed ones are left out).
    static void TakeWrites(std::vector<Transform*>& out);
    // Puts this transform on the written list without changing it (a collider's shape changed).
    void NoteWrite() {
        if (writeSlot_ < 0) AddToWritten();
    }
    // Consumer bookkeeping on the transform itself: the simulated physics components that sit on
    // it (kept by the physics module), and the walk that last visited it.
    struct PhysicsLink {
        std::vector<RigidBody*> bodies;
        std::vector<Collider*> colliders;
        uint32_t visit = 0;
    };
    PhysicsLink physicsLink;

private:
    friend class Engine;
    friend class SceneObject;
    void Touch() {
        ++localChanges_;
        NoteWrite();
    }
    void AddToWritten();
    void RemoveChild(Transform* child);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t localChanges_ = 0;
    uint64_t parentChangesAtLink_ = 0;
    int writeSlot_ = -1;  // index in the written list, -1 when not on it
};

}  // namespace engine
