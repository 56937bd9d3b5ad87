#pragma once

#include "world/granny/AiState.h"

// Swinging the frying pan while the cat is in reach.
class AiAttackState : public AiState {
public:
    AiStateEnum GetID() override { return AiStateEnum::Attack; }
    void Enter(AiAgent& agent) override;
    void Update(AiAgent& agent) override;
    void Exit(AiAgent& agent) override;
};
