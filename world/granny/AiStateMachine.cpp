/*
 * Stores the granny's states by id and passes control to the current one. States call ChangeState
 * from inside their own Update, so the rest of that Update still runs after the new state's Enter.
 */
#include "world/granny/AiStateMachine.h"

#include "engine/log/Log.h"

namespace {
bool InRange(AiStateEnum id) {
    const int i = static_cast<int>(id);
    return i >= 0 && i < kAiStateCount;
}
}  // namespace

AiStateMachine::AiStateMachine(::AiAgent* agent) : AiAgent(agent) {}

void AiStateMachine::RegisterState(std::unique_ptr<::AiState> state) {
    if (!state) return;
    // Read before the move below, which leaves the pointer empty.
    const AiStateEnum id = state->GetID();
    if (!InRange(id)) {
        engine::Log::Error("AiStateMachine: state id out of range");
        return;
    }
    // A second state with the same id replaces and destroys the first.
    AiState[static_cast<size_t>(id)] = std::move(state);
}

::AiState* AiStateMachine::GetState(AiStateEnum stateId) const {
    return InRange(stateId) ? AiState[static_cast<size_t>(stateId)].get() : nullptr;
}

void AiStateMachine::ChangeState(AiStateEnum AiStateId) {
    if (::AiState* current = GetState(CurrentAiState)) current->Exit(*AiAgent);
    // Set between Exit and Enter, so a change made inside Enter exits the new state, not the old
    // one.
    CurrentAiState = AiStateId;
    if (::AiState* next = GetState(CurrentAiState)) next->Enter(*AiAgent);
}

void AiStateMachine::Update() {
    if (::AiState* current = GetState(CurrentAiState)) current->Update(*AiAgent);
}
