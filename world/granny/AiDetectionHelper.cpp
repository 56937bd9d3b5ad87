/*
 * Looks for the cat with an oriented box in front of the granny and makes her look at it when it
 * is found. OnUpdate does this only in the calm states; AiChaseState calls IsPlayerInRange itself
 * and changes the box height for the length of a chase. The layer mask is worked out once at start
 * and narrows each query.
 */
#include "world/granny/AiDetectionHelper.h"

#include "engine/object/Objects.h"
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
    playerLayers = PlayerLayers();
}

// The layers of the cat's colliders: the box asks for those alone, so Bullet tests nothing else.
int AiDetectionHelper::PlayerLayers() {
    PlayerMovement* player = engine::FindObjectOfType<PlayerMovement>(true);
    // Falling back to all layers costs more tests but keeps the answer right, because
    // IsPlayerInRange still checks each hit for PlayerMovement.
    if (!player) return engine::Physics::AllLayers;
    int mask = 0;
    for (engine::Collider* c : player->gameObject()->GetComponentsInChildren<engine::Collider>(true))
        mask |= 1 << c->gameObject()->layer();
    // Colliders on layers 3 and 8 give 8 | 256 = 264. A player without colliders gives 0, which
    // would match nothing.
    return mask ? mask : engine::Physics::AllLayers;
}

void AiDetectionHelper::OnUpdate() {
    // The state machine is missing until AiAgent::OnStart has found the player.
    if (!agent || !agent->AiStateMachine) return;
    const AiStateEnum state = agent->CurrentState;
    if (state != AiStateEnum::Idle && state != AiStateEnum::Walk && state != AiStateEnum::LookAtPlayer)
        return;
    PlayerInfront = IsPlayerInRange();
    if (PlayerInfront && state != AiStateEnum::LookAtPlayer) {
        agent->AiStateMachine->ChangeState(AiStateEnum::LookAtPlayer);
        // Comes after the change, so the stop holds whatever entering the state did to the
        // navigation agent.
        agent->SetAgentToStop();
        agent->DebugLog("LookAtPlayer");
    }
}

bool AiDetectionHelper::IsPlayerInRange() const {
    if (!DetectionTransform) return false;
    const engine::Vector3 p = DetectionTransform->position();
    const engine::Quaternion r = DetectionTransform->rotation();
    const engine::Vector3 dir = DetectionTransform->TransformDirection(direction);
    // The centre lies halfway along the reach: a maxDistance of 4 puts it 2 units ahead. The box
    // is not stretched to match; its size comes from boxSize alone.
    const engine::Vector3 center = p + dir * (maxDistance / 2.0f);
    // OverlapBox takes half extents, so a box height of 8 reaches 4 units up and 4 down from the
    // centre.
    for (engine::Collider* c : engine::Physics::OverlapBox(center, boxSize / 2.0f, r, playerLayers)) {
        if (c && c->GetComponentInParent<PlayerMovement>()) return true;
    }
    return false;
}

void AiDetectionHelper::SetBoxYSizeForChaseState() {
    // The height comes from the agent's config, so before OnStart has found the agent the box
    // stays as it is.
    if (agent) boxSize.y = agent->Config().ChaseStateDetection_Y_BoxValue;
}

void AiDetectionHelper::SetBoxSizeYtoNormalPosition() {
    boxSize.y = kNormalBoxHeight;
}

HC_REGISTER_TYPE(AiDetectionHelper, engine::Behaviour)
