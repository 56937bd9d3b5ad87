#pragma once

#include "engine/object/Ref.h"
#include "framework/ui/KvUIButton.h"
#include "services/economy/TaskIds.h"

namespace engine {
class CanvasGroup;
}

// A task bar's hint: a press offers the task's on-screen indicators for a rewarded video. It stays
// pressable after a press.
class TaskBarHintButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<TaskBarHintButton>& r);

    void OnStart() override;
    // Greys the hint out (half alpha, no taps) while it cannot be used.
    void SetInteractable(bool isInteractable);

    TaskIds TaskId = TaskIds::None;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};
