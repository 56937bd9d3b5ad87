#include "progression/tasks/TaskBarHintButton.h"

#include "engine/ui/CanvasGroup.h"

void TaskBarHintButton::Reflect(engine::TypeBuilder<TaskBarHintButton>& /*r*/) {}

void TaskBarHintButton::OnStart() {
    KvUIButton::OnStart();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

// The bars may switch the hint in the same frame as its first, before its own start.
void TaskBarHintButton::SetInteractable(bool isInteractable) {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) return;
    _canvasGroup->interactable = isInteractable;
    _canvasGroup->alpha = isInteractable ? 1.0f : 0.5f;
}

HC_REGISTER_TYPE(TaskBarHintButton, KvUIButton)
