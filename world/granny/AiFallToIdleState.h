#pragma once

#include "world/granny/AiState.h"

// Back on her feet, a moment before the chase.
class AiFallToIdleState : public AiState {
public:
    AiStateEnum GetID() override { return AiStateEnum::FallToIdleState; }
    void Enter(AiAgent& agent) override;
    void Update(AiAgent& agent) override;
    void Exit(AiAgent& agent) override;

    float MaxIdleTime = 1.0f;
    float idleTime = 0.0f;
};
