/*
 * Carries a task from setup through counted steps to completion. SetTask attaches a detector to
 * each item, hands them to the indicators and announces the task; UpdateTask then counts reports
 * until CompleteTask resets the items and announces the end. _hasTaskStarted guards this path, so
 * reports outside a running task change nothing. The same object can be set again afterwards.
 */
#include "progression/tasks/Task.h"

#include "engine/object/SceneObject.h"
#include "progression/tasks/TaskEvent.h"
#include "progression/tasks/TaskIndicator.h"
#include "progression/tasks/TaskItem.h"

void Task::Reflect(engine::TypeBuilder<Task>& r) {
    r.Field("taskData", &Task::taskData).Field("taskItems", &Task::taskItems);
    r.Method("SetTaskIndicators", &Task::SetTaskIndicators);
}

void Task::BuildItems() {
    // Empties the list but keeps one entry per scene object, so indexes match taskItems even where
    // an object is missing.
    TaskItems.assign(taskItems.size(), {});
    for (size_t k = 0; k < taskItems.size(); ++k) {
        engine::SceneObject* item = taskItems[k].get();
        if (!item) continue;
        // A detector placed by the scene is kept; one of a foreign class leaves the entry empty.
        if (ITaskItem* existing = item->GetComponent<ITaskItem>()) {
            TaskItems[k] = dynamic_cast<TaskItem*>(existing);
        } else if (const engine::TypeInfo* type = TaskItemType()) {
            TaskItems[k] = dynamic_cast<TaskItem*>(item->AddComponent(*type));
        }
        if (TaskItems[k]) TaskItems[k]->SetItem(this);
    }
}

void Task::SetTask(engine::Color color) {
    BuildItems();
    // The flag also remembers a failed lookup, so a task without an indicator is not searched
    // again.
    if (!_indicatorLookedUp) {
        _taskIndicator = GetComponent<TaskIndicator>();
        _indicatorLookedUp = true;
    }
    if (_taskIndicator) _taskIndicator->SetupIndicators(TaskItems, color);
    TaskEvent::OnTaskSet(TaskId(), taskData, color, this);
    // Set last, so a report that arrives during setup is ignored by UpdateTask.
    _hasTaskStarted = true;
}

void Task::UpdateTask() {
    if (!_hasTaskStarted) return;
    if (!taskData.hasStepCount) {
        CompleteTask();
        return;
    }
    // With totalSteps 3, the third report sends step 3 and then completes the task. A total of 0
    // completes on the first report.
    ++_currentStep;
    TaskEvent::OnTaskUpdate(TaskId(), _currentStep);
    if (_currentStep >= taskData.totalSteps) CompleteTask();
}

// The flag goes first: the reset switches detectors off, and their reports must find the task done.
void Task::CompleteTask() {
    _hasTaskStarted = false;
    ResetTask();
    // Sent after the reset, so a listener that reads currentStep finds 0.
    TaskEvent::OnTaskComplete(TaskId(), taskData);
}

void Task::ResetTask() {
    if (taskData.hasStepCount) _currentStep = 0;
    for (auto& item : TaskItems)
        if (item) item->ResetItem();
}

void Task::SetTaskIndicators(bool enable) {
    // Before the first SetTask there is no indicator yet, and just the event goes out.
    if (_taskIndicator) _taskIndicator->SetIndicators(enable);
    TaskEvent::OnSetTaskIndicators(TaskId(), enable);
}

HC_REGISTER_TYPE(Task, engine::Behaviour)
