/*
 * Gives the granny a short pause between getting up and chasing. Enter resets the timer, and once
 * it passes MaxIdleTime, Update starts the chase.
 */
#include "world/granny/AiFallToIdleState.h"

#include "engine/time/Time.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiStateMachine.h"
#include "world/granny/GrannyClips.h"
#include "world/granny/GrannyRunAlertUIEvent.h"

void AiFallToIdleState::Enter(AiAgent& agent) {
    agent.CurrentState = AiStateEnum::FallToIdleState;
    agent.DebugLogError(std::string("Enter->") + AiStateName(GetID()));
    idleTime = 0.0f;
}

void AiFallToIdleState::Update(AiAgent& agent) {
    idleTime += engine::Time::deltaTime();
    if (idleTime <= MaxIdleTime) return;
    agent.AiStateMachine->ChangeState(AiStateEnum::Chase);
    // The chase music and the run alert come back here because AiFallDownState::Enter switched
    // both off.
    GrannyClips::PlayChaseMusic();
    GrannyRunAlertUIEvent::SetActive(true);
}

void AiFallToIdleState::Exit(AiAgent& /*agent*/) {}
