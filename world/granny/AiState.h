#pragma once

#include "world/granny/AiStateEnum.h"

class AiAgent;

// One of the granny's states; the machine calls these with her agent.
class AiState {
public:
    virtual ~AiState() = default;
    virtual AiStateEnum GetID() = 0;
    virtual void Enter(AiAgent& agent) = 0;
    virtual void Update(AiAgent& agent) = 0;
    virtual void Exit(AiAgent& agent) = 0;
};
