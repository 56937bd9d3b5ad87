#pragma once

#include "world/granny/AiState.h"

// Standing still and whispering while the cat is in her sight.
class AiLookAtPlayerState : public AiState {
public:
    AiStateEnum GetID() override { return AiStateEnum::LookAtPlayer; }
    void Enter(AiAgent& agent) override;
    void Update(AiAgent& agent) override;
    void Exit(AiAgent& agent) override;
};
