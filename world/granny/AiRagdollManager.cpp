/*
 * Switches the granny's body between animation and ragdoll, and turns hits into falls. A hit
 * reported through the static callback reaches OnHitByItem in each subscribed manager, which
 * loosens the body, pushes the nearest part and changes her state to Falldown.
 * AiFallDownState::Exit later calls RagdollState and RestoreStartPose to undo this. The pose saved
 * in OnStart is matched to ragdollBodies by index, so that list must keep its order afterwards.
 */
#include "world/granny/AiRagdollManager.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiItemsHitDetection.h"
#include "world/granny/AiStateMachine.h"

using engine::Vector3;

kvdetail::KvMulticast<Vector3> AiRagdollManager::OnCollideSomething;

void AiRagdollManager::Reflect(engine::TypeBuilder<AiRagdollManager>& r) {
    r.Field("ForcePower", &AiRagdollManager::ForcePower)
        .Field("ragdollBodies", &AiRagdollManager::ragdollBodies)
        .Field("RagdollJoints", &AiRagdollManager::RagdollJoints)
        .Field("Colliders", &AiRagdollManager::Colliders)
        .Field("leftFoot", &AiRagdollManager::leftFoot)
        .Field("rightFoot", &AiRagdollManager::rightFoot);
}

void AiRagdollManager::InvokeOnCollideSomething(Vector3 point) {
    const auto list = OnCollideSomething.Read();
    if (!list) return;
    for (const auto& callback : *list) callback(point);
}

void AiRagdollManager::OnStart() {
    _agent = GetComponent<::AiAgent>();
    _startPose.clear();
    for (const auto& body : ragdollBodies) {
        const engine::Transform* t = body ? body->transform() : nullptr;
        // An empty reference still gets an entry, which keeps both lists aligned by index.
        _startPose.push_back(t ? LocalPose{t->localPosition(), t->localRotation()} : LocalPose{});
    }
}

void AiRagdollManager::RestoreStartPose() {
    // Bounded by both lists, so before OnStart has filled the poses nothing is moved.
    for (size_t i = 0; i < ragdollBodies.size() && i < _startPose.size(); ++i) {
        engine::RigidBody* body = ragdollBodies[i].get();
        if (!body) continue;
        body->transform()->SetLocalPosition(_startPose[i].position);
        body->transform()->SetLocalRotation(_startPose[i].rotation);
    }
}

void AiRagdollManager::OnEnable() {
    OnCollideSomething += KvCallback<Vector3>(this, &AiRagdollManager::OnHitByItem);
}

void AiRagdollManager::OnDisable() {
    // The list is static and outlives this component, so the subscription made in OnEnable has to
    // be removed here.
    OnCollideSomething -= KvCallback<Vector3>(this, &AiRagdollManager::OnHitByItem);
}

::AiAgent* AiRagdollManager::Agent() const {
    // Falls back to a lookup for calls that arrive before OnStart has stored the agent.
    return _agent ? _agent.get() : GetComponent<::AiAgent>();
}

void AiRagdollManager::OnHitByItem(Vector3 HitPoint) {
    ::AiAgent* agent = Agent();
    // A granny that never came up (no cat to take her bearings from) cannot be knocked down.
    if (!agent || !agent->AiStateMachine || !agent->MainCamera()) return;
    if (agent->CurrentState == AiStateEnum::Falldown) return;
    const Vector3 her = transform()->position();
    const Vector3 camera = agent->MainCamera()->transform()->position();
    // Pushes her away from the camera and slightly up. With her at x 3, z 4 and the camera at x 0,
    // z 0, the vector (3, 1, 4) normalizes to about (0.59, 0.20, 0.78) before scaling. The fixed
    // height of 1 also keeps the length above zero when the camera is straight above her.
    const Vector3 force = Vector3{her.x - camera.x, 1.0f, her.z - camera.z}.normalized() * ForcePower;
    // The body is already loose and pushed when AiFallDownState::Enter runs, as that state does
    // not start the ragdoll itself.
    ApplayRagdollPhysics(force, HitPoint);
    agent->DebugLog("FallState Call Function");
    agent->AiStateMachine->ChangeState(AiStateEnum::Falldown);
}

void AiRagdollManager::ApplayRagdollPhysics(Vector3 Force, Vector3 Position) {
    ::AiAgent* agent = Agent();
    if (agent && agent->AiAnimator) {
        // A running animator would compete with physics for the body.
        if (engine::Animator* animator = agent->AiAnimator->AnimationComponent()) animator->SetEnabled(false);
    }
    // Has to precede the push, because a kinematic body does not react to forces.
    RagdollState(false);
    engine::RigidBody* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& body : ragdollBodies) {
        if (!body) continue;
        // Squared distances give the same order as real ones without a square root; on a tie the
        // earlier body wins.
        const float d = (body->position() - Position).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = body.get();
        }
    }
    if (nearest) nearest->AddForceAtPosition(Force, Position, engine::ForceMode::Impulse);
}

// True holds the bodies still and so ends the ragdoll; false lets them fall.
void AiRagdollManager::RagdollState(bool EnableisKinematic) {
    for (const auto& body : ragdollBodies) {
        if (body) body->SetIsKinematic(EnableisKinematic);
    }
}

void AiRagdollManager::GrabRagdollBodies() {
    // Cleared first, so that running it again does not list a body twice.
    ragdollBodies.clear();
    for (auto* b : GetComponentsInChildren<engine::RigidBody>()) ragdollBodies.emplace_back(b);
}

void AiRagdollManager::GrabRagdollJoints() {
    RagdollJoints.clear();
    for (auto* j : GetComponentsInChildren<engine::CharacterJoint>()) RagdollJoints.emplace_back(j);
}

void AiRagdollManager::GrabColliders() {
    Colliders.clear();
    for (auto* c : GetComponentsInChildren<engine::Collider>()) Colliders.emplace_back(c);
}

void AiRagdollManager::SetCollisionInRagdollJoint(bool Status) {
    for (const auto& joint : RagdollJoints) {
        if (!joint) continue;
        joint->enableCollision = Status;
        // Applies the changed flag to a joint that already exists.
        joint->Rebuild();
    }
}

void AiRagdollManager::SetComponentOnCollider() {
    for (const auto& c : Colliders) {
        // Looking for a sensor first makes repeated runs harmless and gives an object with several
        // colliders just one. Works on Colliders, so GrabColliders has to have filled it.
        if (c && !c->GetComponent<AiItemsHitDetection>())
            c->gameObject()->AddComponent<AiItemsHitDetection>();
    }
}

void AiRagdollManager::DeleteComponentOnColliders() {
    for (const auto& c : Colliders) {
        if (!c) continue;
        if (auto* sensor = c->GetComponent<AiItemsHitDetection>()) engine::DestroyImmediate(sensor);
    }
}

HC_REGISTER_TYPE(AiRagdollManager, engine::Behaviour)
