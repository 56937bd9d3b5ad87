#include "world/granny/AiDetectionHelper.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAgentConfigSO.h"
#include "world/granny/AiStateMachine.h"
#include "world/player/PlayerMovement.h"

void AiDetectionHelper::Reflect(engine::TypeBuilder<AiDetectionHelper>& r) {
    r.Field("DetectionTransform", &AiDetectionHelper::DetectionTransform)
        .Field("boxSize", &AiDetectionHelper::boxSize)
        .Field("direction", &AiDetectionHelper::direction)
        .Field("maxDistance", &AiDetectionHelper::maxDistance)
        .Field("hitColor", &AiDetectionHelper::hitColor)
        .Field("noHitColor", &AiDetectionHelper::noHitColor);
}

void AiDetectionHelper::OnStart() {
    agent = GetComponent<AiAgent>();
}

void AiDetectionHelper::OnUpdate() {
    if (!agent || !agent->AiStateMachine) return;
    const AiStateEnum state = agent->CurrentState;
    if (state != AiStateEnum::Idle && state != AiStateEnum::Walk && state != AiStateEnum::LookAtPlayer)
        return;
    PlayerInfront = IsPlayerInRange();
    if (PlayerInfront && state != AiStateEnum::LookAtPlayer) {
        agent->AiStateMachine->ChangeState(AiStateEnum::LookAtPlayer);
        agent->SetAgentToStop();
        agent->DebugLog("LookAtPlayer");
    }
}

bool AiDetectionHelper::IsPlayerInRange() const {
    if (!DetectionTransform) return false;
    const engine::Vector3 p = DetectionTransform->position();
    const engine::Quaternion r = DetectionTransform->rotation();
    const engine::Vector3 dir = DetectionTransform->TransformDirection(direction);
    const engine::Vector3 center = p + dir * (maxDistance / 2.0f);
    for (engine::Collider* c : engine::Physics::OverlapBox(center, boxSize / 2.0f, r)) {
        if (c && c->GetComponentInParent<PlayerMovement>()) return true;
    }
    return false;
}

void AiDetectionHelper::SetBoxYSizeForChaseState() {
    if (agent) boxSize.y = agent->Config().ChaseStateDetection_Y_BoxValue;
}

void AiDetectionHelper::SetBoxSizeYtoNormalPosition() {
    boxSize.y = kNormalBoxHeight;
}

HC_REGISTER_TYPE(AiDetectionHelper, engine::Behaviour)
