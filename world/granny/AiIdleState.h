#pragma once

#include "world/granny/AiState.h"

// Resting at a waypoint: she turns to its facing, then sits there or walks on after its rest time.
class AiIdleState : public AiState {
public:
    AiStateEnum GetID() override { return AiStateEnum::Idle; }
    void Enter(AiAgent& agent) override;
    void Update(AiAgent& agent) override;
    void Exit(AiAgent& agent) override;

    bool IsRotationComplete = false;
    float IdleTime = 0.0f;
};
