/*
 * Plays the granny's part of the prank as a small state machine driven by CakeGrannyEvent.
 * MoveGrannyToCake puts her at the reset point, sends her walking and arms the distance check in
 * OnUpdate; her arrival starts the clap and raises CakeEvent, which the cake answers with its
 * countdown. The blast then swaps her materials and hands her to the ragdoll, and the reset undoes
 * the swap and tells the cake. `_isActive` spans the whole prank, while `_blasted` marks that
 * saved materials are waiting to be put back.
 */
#include "world/cake/CakeGranny.h"

#include "core/events/RegisterEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "world/cake/CakeEvent.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiRagdollManager.h"
#include "world/granny/AiStateMachine.h"
#include "world/granny/AiWayPoint.h"
#include "world/granny/GrannyClips.h"
#include "world/granny/GrannyRunAlertUIEvent.h"

using engine::Vector3;
using Korvane::Tools::Events::RegisterEvent;

void CakeGranny::Reflect(engine::TypeBuilder<CakeGranny>& r) {
    r.Field("agent", &CakeGranny::agent)
        .Field("grannyClapAnimTrigger", &CakeGranny::grannyClapAnimTrigger)
        .Field("hitForceOnGranny", &CakeGranny::hitForceOnGranny)
        .Field("bodyMesh", &CakeGranny::bodyMesh)
        .Field("blastMaterials", &CakeGranny::blastMaterials)
        .Field("otherMeshes", &CakeGranny::otherMeshes);
}

void CakeGranny::OnEnable() { RegisterEvent::KvEventStartListening<CakeGrannyEvent>(this); }

void CakeGranny::OnDisable() { RegisterEvent::KvEventStopListening<CakeGrannyEvent>(this); }

// Falls back to the component on its own object when the field is unset. The result can still be
// null, so callers check it.
AiAgent* CakeGranny::Agent() const { return agent ? agent.get() : GetComponent<AiAgent>(); }

void CakeGranny::OnKvEvent(CakeGrannyEvent kvEventData) {
    switch (kvEventData.Event) {
        case CakeGrannyEvents::MoveGrannyToCake:
            MoveGrannyToCake(kvEventData.ResetPoint.get(), kvEventData.StandPoint.get());
            break;
        case CakeGrannyEvents::CakeBlasted:
            // A blast or a reset counts only after MoveGrannyToCake has set the flag, so one
            // raised outside a prank changes nothing.
            if (_isActive) CakeBlasted(kvEventData.ForceDirection);
            break;
        case CakeGrannyEvents::ResetCakeGranny:
            if (_isActive) ResetCakeGranny();
            break;
        // The cake gave up and has already reset itself, so this just drops the prank's state and
        // raises no ResetCake in answer.
        case CakeGrannyEvents::ResetOnTimer:
            _standPoint = nullptr;
            _checkReachedStandPoint = false;
            _isActive = false;
            SetReactionWeight(0.0f);
            break;
    }
}

void CakeGranny::MoveGrannyToCake(engine::Transform* resetPoint, AiWayPoint* standPoint) {
    _isActive = true;
    AiAgent* her = Agent();
    engine::SceneObject* object = her ? her->gameObject() : gameObject();
    // Switched off while her root is moved and the navigation agent enabled, then switched on at
    // the new place.
    object->SetActive(false);
    if (her && her->BodyMesh) her->BodyMesh->SetBlendShapeWeight(1, 0.0f);
    GrannyClips::PlayGameplayMusic();
    // Sent away from a chase, she no longer runs after the cat: the alert goes with it.
    GrannyRunAlertUIEvent::SetActive(false);
    engine::Transform* root = object->transform();
    if (resetPoint) root->SetPosition(resetPoint->position());
    if (her && her->NavigationAgent) her->NavigationAgent->SetEnabled(true);
    object->SetActive(true);
    if (resetPoint && her && her->NavigationAgent) her->NavigationAgent->Warp(resetPoint->position());

    _standPoint = standPoint ? standPoint->transform() : nullptr;
    if (her) {
        // Released before the new point is claimed. If both are the same waypoint, the other order
        // would leave it marked free while she walks to it.
        if (her->CurrentWaypoint) her->CurrentWaypoint->InUse = false;
        her->CurrentWaypoint = standPoint;
        if (standPoint) standPoint->InUse = true;
        if (her->AiStateMachine) {
            // Comes after CurrentWaypoint is set, so the stand point is already in place when the
            // state changes.
            her->AiStateMachine->ChangeState(AiStateEnum::Walk);
            // Leaving a fall puts her root under where her body lay: she starts from the point all
            // the same.
            if (resetPoint && (root->position() - resetPoint->position()).sqrMagnitude() > 0.01f &&
                her->NavigationAgent) {
                // Runs when the state change has left her root more than 0.1 units from the point
                // (0.1 squared is 0.01). The destination is given again after the warp, and then
                // she is started.
                her->NavigationAgent->Warp(resetPoint->position());
                if (standPoint) her->NavigationAgent->SetDestination(standPoint->transform()->position());
                her->SetAgentToStart();
            }
        }
    }
    _checkReachedStandPoint = true;
}

void CakeGranny::OnUpdate() {
    if (!_standPoint || !_checkReachedStandPoint) return;
    // Both sides are squared, which avoids a root: the limit of 0.1 is about 0.32 units. At 0.3
    // away the square is 0.09 and she has arrived; at 0.4 it is 0.16 and she has not. Height
    // counts too.
    if ((transform()->position() - _standPoint->position()).sqrMagnitude() > kReachedSqrDistance) return;
    ReachedStandPoint();
}

void CakeGranny::ReachedStandPoint() {
    // Disarmed first, so the following frames do not trigger the clap and the event again while
    // she stands there.
    _checkReachedStandPoint = false;
    AiAgent* her = Agent();
    engine::Animator* animator = her && her->AiAnimator ? her->AiAnimator->AnimationComponent() : nullptr;
    if (animator) animator->SetTrigger(grannyClapAnimTrigger);
    SetReactionWeight(1.0f);
    CakeEvent::GrannyReachedStandPoint();
}

void CakeGranny::SetReactionWeight(float weight) const {
    AiAgent* her = Agent();
    engine::Animator* animator = her && her->AiAnimator ? her->AiAnimator->AnimationComponent() : nullptr;
    // Layer 2 exists only with three layers or more; an animator with fewer is left alone.
    if (animator && animator->layerCount() > kReactionLayer) animator->SetLayerWeight(kReactionLayer, weight);
}

void CakeGranny::CakeBlasted(Vector3 forceDirection) {
    SetReactionWeight(0.0f);
    if (bodyMesh) {
        _defaultMaterials = bodyMesh->materials;
        bodyMesh->materials = blastMaterials;
    }
    _otherDefaultMaterials.clear();
    for (const auto& mesh : otherMeshes) {
        // A missing mesh still gets an empty entry, so that index i means the same mesh in both
        // lists when the looks are restored.
        _otherDefaultMaterials.push_back(mesh ? mesh->materials : std::vector<engine::Ref<engine::Material>>{});
        if (mesh) mesh->materials = blastMaterials;
    }
    _blasted = true;
    AiAgent* her = Agent();
    // The blast has a direction only: it lands on her hip, where a thrown prop would.
    const Vector3 point = her && her->hipBone ? her->hipBone->position() : transform()->position();
    if (AiRagdollManager::HasCollideSubscribers()) AiRagdollManager::InvokeOnCollideSomething(point);
    // With the default force and a direction of length 1, the push is 200 times 4, or 800.
    if (her && her->AiRagdollManager)
        her->AiRagdollManager->ApplayRagdollPhysics(forceDirection * hitForceOnGranny * HitForceOnGrannyMultiplier,
                                                    point);
}

void CakeGranny::ResetCakeGranny() {
    // Without a blast there is nothing saved, and restoring would put empty or outdated material
    // lists on her.
    if (_blasted) {
        if (bodyMesh) bodyMesh->materials = _defaultMaterials;
        for (size_t i = 0; i < otherMeshes.size() && i < _otherDefaultMaterials.size(); ++i)
            if (otherMeshes[i]) otherMeshes[i]->materials = _otherDefaultMaterials[i];
        _blasted = false;
    }
    SetReactionWeight(0.0f);
    _standPoint = nullptr;
    _checkReachedStandPoint = false;
    CakeEvent::ResetCake();
    _isActive = false;
}

HC_REGISTER_TYPE(CakeGranny, engine::Behaviour)
