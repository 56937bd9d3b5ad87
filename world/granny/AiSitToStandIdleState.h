#pragma once

#include "world/granny/AiState.h"

// Standing up from a seat: she steps to the stand point and walks on shortly after.
class AiSitToStandIdleState : public AiState {
public:
    AiStateEnum GetID() override { return AiStateEnum::SitToStandIdle; }
    void Enter(AiAgent& agent) override;
    void Update(AiAgent& agent) override;
    void Exit(AiAgent& agent) override;

    bool IsReachTowardsTheDestination = false;
    float MoveSpeed = 2.0f;
    float DelayTime = 0.0f;
    float MaxDelayTime = 0.7f;
};
