/*
 * Routes task events to the bars that display them. A bar whose task is None is free, so one
 * lookup by id finds both the bar of a given task and a place for a new one. The order of the bar
 * list decides which free bar is used next.
 */
#include "progression/tasks/TasksPanel.h"

#include <algorithm>

#include "core/events/RegisterEvent.h"
#include "progression/tasks/TaskBarUI.h"

using Korvane::Tools::Events::RegisterEvent;

void TasksPanel::Reflect(engine::TypeBuilder<TasksPanel>& /*r*/) {}

void TasksPanel::OnEnable() {
    // The bars are collected once, because completions reorder the list and collecting again on a
    // later enable would lose that order.
    if (!_taskBarsListSet) {
        for (TaskBarUI* bar : GetComponentsInChildren<TaskBarUI>(true)) _taskBars.emplace_back(bar);
        _taskBarsListSet = true;
    }
    RegisterEvent::KvEventStartListening<TaskEvent>(this);
}

void TasksPanel::OnDisable() { RegisterEvent::KvEventStopListening<TaskEvent>(this); }

TaskBarUI* TasksPanel::BarFor(TaskIds id) {
    for (auto& bar : _taskBars)
        if (bar && bar->TaskId() == id) return bar.get();
    return nullptr;
}

void TasksPanel::OnKvEvent(TaskEvent kvEventData) {
    switch (kvEventData.Event) {
        case TaskEvents::OnTaskSet:
            // If no bar is free the new task is simply not shown.
            if (TaskBarUI* bar = BarFor(TaskIds::None))
                bar->SetBar(kvEventData.TaskId, kvEventData.TaskDataForSet, kvEventData.IndColor);
            break;
        case TaskEvents::OnTaskUpdate:
            if (TaskBarUI* bar = BarFor(kvEventData.TaskId)) bar->UpdateBar(kvEventData.CurrentStep);
            break;
        case TaskEvents::OnSetTaskIndicators:
            // Only switching on is passed to the bar; an event that switches the indicators off
            // leaves it alone.
            if (!kvEventData.IndBoolValue) break;
            if (TaskBarUI* bar = BarFor(kvEventData.TaskId)) bar->SetIndicator(true);
            break;
        case TaskEvents::OnTaskComplete: {
            TaskBarUI* bar = BarFor(kvEventData.TaskId);
            if (!bar) break;
            bar->ResetBar();
            auto at = std::find_if(_taskBars.begin(), _taskBars.end(), [&](const auto& b) { return b.get() == bar; });
            // The bars behind the finished one move up and keep their order: A, B, C becomes A, C,
            // B when B finishes. The search above cannot miss, since the bar came from this same
            // list.
            std::rotate(at, at + 1, _taskBars.end());
            break;
        }
        case TaskEvents::AssignNewTask:
            break;
    }
}

HC_REGISTER_TYPE(TasksPanel, engine::Behaviour)
