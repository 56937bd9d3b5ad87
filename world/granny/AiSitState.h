#pragma once

#include "world/granny/AiState.h"

// Sitting at a sit waypoint for its rest time.
class AiSitState : public AiState {
public:
    AiStateEnum GetID() override { return AiStateEnum::Sit; }
    void Enter(AiAgent& agent) override;
    void Update(AiAgent& agent) override;
    void Exit(AiAgent& agent) override;

    float SitTime = 0.0f;
    float MoveSpeed = 2.0f;
    bool ReachedToTheSitPosition = false;
};
