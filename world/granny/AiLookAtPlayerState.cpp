/*
 * Holds the granny in place, whispering, for as long as AiDetectionHelper reports the player in
 * front. Without a helper the first Update sends her back to Walk.
 */
#include "world/granny/AiLookAtPlayerState.h"

#include "world/granny/AiAgent.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiDetectionHelper.h"
#include "world/granny/AiStateMachine.h"
#include "world/granny/GrannySoundsEvent.h"

void AiLookAtPlayerState::Enter(AiAgent& agent) {
    agent.SetAgentToStop();
    agent.CurrentState = AiStateEnum::LookAtPlayer;
    if (agent.AiAnimator) agent.AiAnimator->IsWalking(false, 0.4f);
    GrannySoundsEvent::StartWhispering();
}

void AiLookAtPlayerState::Update(AiAgent& agent) {
    if (!agent.AiDetectionHelper || !agent.AiDetectionHelper->PlayerInfront) {
        agent.AiStateMachine->ChangeState(AiStateEnum::Walk);
    }
}

void AiLookAtPlayerState::Exit(AiAgent& agent) {
    GrannySoundsEvent::StopWhispering();
    // Undoes the stop made in Enter, whichever state comes next.
    agent.SetAgentToStart();
}
