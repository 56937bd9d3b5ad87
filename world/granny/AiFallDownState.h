#pragma once

#include "engine/tween/TweenHandle.h"
#include "world/granny/AiState.h"

// Knocked down: she lies limp until the cat is away and not watching, then gets up.
class AiFallDownState : public AiState {
public:
    AiStateEnum GetID() override { return AiStateEnum::Falldown; }
    void Enter(AiAgent& agent) override;
    void Update(AiAgent& agent) override;
    void Exit(AiAgent& agent) override;

    // Set for 2 s of real time from the start of a fall.
    bool _isFallen = false;
    engine::TweenHandle _tween;

    static constexpr float kFallLockSeconds = 2.0f;
};
