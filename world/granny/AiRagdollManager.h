#pragma once

#include <vector>

#include "core/observables/KvObservable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class CharacterJoint;
class Collider;
class RigidBody;
class Transform;
}  // namespace engine

class AiAgent;

// The granny's ragdoll. Every way of knocking her down ends in the one static callback, which takes
// the world point of the hit; each enabled manager is subscribed to it.
class AiRagdollManager : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AiRagdollManager>& r);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    ::AiAgent* Agent() const;

    static kvdetail::KvMulticast<engine::Vector3> OnCollideSomething;
    static bool HasCollideSubscribers() { return OnCollideSomething.Read() != nullptr; }
    // Calls every subscriber, in subscription order; nothing when there is none.
    static void InvokeOnCollideSomething(engine::Vector3 point);

    // The knock-down: refused while she is already down.
    void OnHitByItem(engine::Vector3 HitPoint);
    // Makes the body limp and pushes the body part nearest `Position` there with `Force`.
    void ApplayRagdollPhysics(engine::Vector3 Force, engine::Vector3 Position);
    void RagdollState(bool EnableisKinematic);
    // Puts every body back in the pose it had relative to its parent when the scene started: the
    // pose the animation takes over again once she is up (the engine's animation moves no bones).
    void RestoreStartPose();

    // Authoring operations: fill the arrays and set up the sensors from the rig.
    void GrabRagdollBodies();
    void GrabRagdollJoints();
    void GrabColliders();
    void EnableCollisionInRagdollJoint() { SetCollisionInRagdollJoint(true); }
    void DisableCollisionInRagdollJoint() { SetCollisionInRagdollJoint(false); }
    void SetCollisionInRagdollJoint(bool Status);
    void SetComponentOnCollider();
    void DeleteComponentOnColliders();

    float ForcePower = 0.0f;
    std::vector<engine::Ref<engine::RigidBody>> ragdollBodies;
    std::vector<engine::Ref<engine::CharacterJoint>> RagdollJoints;
    std::vector<engine::Ref<engine::Collider>> Colliders;
    engine::Ref<engine::Transform> leftFoot;
    engine::Ref<engine::Transform> rightFoot;

private:
    struct LocalPose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    engine::Ref<::AiAgent> _agent;
    std::vector<LocalPose> _startPose;
};
