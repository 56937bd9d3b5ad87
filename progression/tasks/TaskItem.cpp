/*
 * Limits a detector to one report per assignment: SetItem binds the task and clears the flag,
 * UpdateTask notifies the task and sets it.
 */
#include "progression/tasks/TaskItem.h"

#include "progression/tasks/Task.h"

void TaskItem::Reflect(engine::TypeBuilder<TaskItem>& /*r*/) {}

void TaskItem::SetItem(Task* task) {
    _task = task;
    _hasUpdatedTask = false;
}

void TaskItem::UpdateTask() {
    if (_hasUpdatedTask) return;
    if (_task) _task->UpdateTask();
    _hasUpdatedTask = true;
}

HC_REGISTER_TYPE(TaskItem, engine::Behaviour)
