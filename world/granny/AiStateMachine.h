#pragma once

#include <array>
#include <memory>

#include "world/granny/AiState.h"
#include "world/granny/AiStateEnum.h"

class AiAgent;

// The granny's plain state machine: one slot per state id. Owned by her agent.
class AiStateMachine {
public:
    explicit AiStateMachine(::AiAgent* agent);

    // Takes the state into the slot of its id.
    void RegisterState(std::unique_ptr<::AiState> state);
    ::AiState* GetState(AiStateEnum stateId) const;
    // Exits the current state and enters the new one; a change to the current state re-enters it.
    void ChangeState(AiStateEnum AiStateId);
    void Update();

    std::array<std::unique_ptr<::AiState>, kAiStateCount> AiState;
    ::AiAgent* AiAgent;
    AiStateEnum CurrentAiState = AiStateEnum::Idle;
};
