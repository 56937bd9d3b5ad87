/*
 * Keeps the granny standing, facing the cat and swinging while it is in reach, and hands over to
 * Chase once it is not. The swing itself is timed by AiAnimator, whose IsAttacking flag this state
 * only reads.
 */
#include "world/granny/AiAttackState.h"

#include <string>

#include "engine/object/Transform.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAgentConfigSO.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiStateMachine.h"
#include "world/granny/HumanIK.h"

void AiAttackState::Enter(AiAgent& agent) {
    agent.DebugLogError(std::string("Enter->") + AiStateName(GetID()));
    agent.CurrentState = AiStateEnum::Attack;
    agent.SetAgentToStop();
    if (agent.AiAnimator) agent.AiAnimator->IsWalking(false, 0.4f);
    agent.ShowFryPan(true);
}

void AiAttackState::Update(AiAgent& agent) {
    const AiAgentConfigSO& config = agent.Config();
    if (agent.GetDistanceFromPlayer() < config.AttackDistance) {
        // A cat below her is always within reach; one far above is not.
        const float above = agent.Target()->position().y - agent.transform()->position().y;
        // The height difference cannot exceed the distance, so with the defaults of 4 for reach
        // and 5 for height this always holds. It matters only when the height limit is authored
        // below the reach.
        if (above <= config.MaximumAttackHeightDifference) {
            agent.RotateTowardsPlayer();
            agent.DebugLogError("InAttackRange");
            if (agent.AiAnimator) {
                agent.AiAnimator->IsWalking(false, 0.4f);
                agent.AiAnimator->AttackWithPan();
            }
        }
    } else if (!agent.AiAnimator || !agent.AiAnimator->IsAttacking) {
        // Waits for a running swing to end, so a cat stepping out of reach does not cut it short.
        agent.AiStateMachine->ChangeState(AiStateEnum::Chase);
    }
    if (agent.HumanIK) agent.HumanIK->SmoothlyLearpTheCurrentLookWeight(true);
}

void AiAttackState::Exit(AiAgent& agent) {
    if (agent.HumanIK) agent.HumanIK->SmoothlyLearpTheCurrentLookWeight(false);
    agent.ShowFryPan(false);
}
