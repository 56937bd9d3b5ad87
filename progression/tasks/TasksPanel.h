#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/tasks/TaskEvent.h"

class TaskBarUI;

// The list of task bars: a new task takes the first free bar; a finished one moves its bar last.
class TasksPanel : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<TaskEvent> {
public:
    static void Reflect(engine::TypeBuilder<TasksPanel>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(TaskEvent kvEventData) override;

    const std::vector<engine::Ref<TaskBarUI>>& bars() const { return _taskBars; }

private:
    TaskBarUI* BarFor(TaskIds id);

    std::vector<engine::Ref<TaskBarUI>> _taskBars;
    bool _taskBarsListSet = false;
};
