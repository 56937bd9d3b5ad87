/*
 * Carries rigid-body requests from any caller to the listeners of a channel. Each static function
 * fills the fields its request needs in one record shared by the whole channel, then raises it
 * through the event manager. KvRigidbody with the same T receives the record and acts on its kind.
 */
#pragma once

#include "core/events/KvEventManager.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsTypes.h"

// The kind tells a listener which of the record's fields are meaningful.
enum class KvRigidBodyEvents { AddForce = 0, ResetVelocity = 1, LaunchProjectile = 2, SetKinematic = 3 };

// Rigid-body requests on the channel T (T only separates channels; each T has its own listeners).
template <class T>
struct KvRigidBodyEvent {
    KvRigidBodyEvents Event{};
    engine::Vector3 Force;
    engine::ForceMode ForceMode = engine::ForceMode::Force;
    bool IsKinematic = false;
    engine::Ref<engine::Transform> TargetTransform;
    float ReachTime = 0.0f;

    // Only the fields of this kind are written; the others keep what earlier raises left there, so
    // a listener must read them by kind.
    static void AddForce(engine::Vector3 force, engine::ForceMode mode) {
        _e.Event = KvRigidBodyEvents::AddForce;
        _e.Force = force;
        _e.ForceMode = mode;
        Raise();
    }
    static void ResetVelocity() {
        _e.Event = KvRigidBodyEvents::ResetVelocity;
        Raise();
    }
    // A null target is stored as given; KvRigidbodyBase throws on it when the request is carried
    // out.
    static void LaunchProjectile(engine::Transform* targetTransform, float reachTime) {
        _e.Event = KvRigidBodyEvents::LaunchProjectile;
        _e.TargetTransform = targetTransform;
        _e.ReachTime = reachTime;
        Raise();
    }
    static void SetKinematic(bool state) {
        _e.Event = KvRigidBodyEvents::SetKinematic;
        _e.IsKinematic = state;
        Raise();
    }

private:
    static void Raise() { Korvane::Tools::Events::KvEventManager::TriggerEvent(_e); }
    // One record per T, reused by every raise: a listener that raises on the same channel writes
    // to this same record.
    static KvRigidBodyEvent _e;
};

// A static member of a class template may be defined in a header; each T gets a single instance
// across the program.
template <class T>
KvRigidBodyEvent<T> KvRigidBodyEvent<T>::_e;
