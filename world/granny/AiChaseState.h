#pragma once

#include "world/granny/AiState.h"

// Chasing the cat with the frying pan, for a limited time.
class AiChaseState : public AiState {
public:
    AiStateEnum GetID() override { return AiStateEnum::Chase; }
    void Enter(AiAgent& agent) override;
    void Update(AiAgent& agent) override;
    void Exit(AiAgent& agent) override;

    float ChaseTime = 0.0f;
    float BackToNormalStateMaxTime = 3.0f;
    float BackToNormalStateTimer = 0.0f;
};
