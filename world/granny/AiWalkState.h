/*
 * Declares the state that AiIdleState and AiSitToStandIdleState enter after choosing a new
 * waypoint.
 */
#pragma once

#include "world/granny/AiState.h"

// Walking to her current waypoint.
class AiWalkState : public AiState {
public:
    AiStateEnum GetID() override { return AiStateEnum::Walk; }
    void Enter(AiAgent& agent) override;
    void Update(AiAgent& agent) override;
    void Exit(AiAgent& agent) override;
};
