#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/tasks/TaskEvent.h"

class Task;

// Keeps three prank tasks active: never-finished ones first, each in a colour of its own; stores
// every completion, and lights a task's indicators after a hint's rewarded video.
class TasksManager : public engine::Behaviour,
                     public Korvane::Tools::Events::IKvEventListener<TaskEvent>,
                     public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<TasksManager>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(TaskEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    std::vector<Task*> ActiveTasks() const;

    std::vector<engine::Color> taskIndicatorColors;

private:
    void SetTasks(int amount);
    int ChooseTask();
    void OnTaskComplete(TaskIds id);
    void ShowFirstTaskIndicators();
    void ShowHint(TaskIds id);

    std::vector<engine::Ref<Task>> _tasks;
    std::vector<int> _taskNumbers;
    std::vector<int> _colorNumbers;
    engine::TweenHandle _tween;
};
