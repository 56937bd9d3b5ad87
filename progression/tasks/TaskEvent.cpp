/*
 * Each raiser writes its arguments into the one shared _e, then Raise stamps the kind and triggers
 * it on the bus. Fields that a raiser does not write keep the values of earlier raises, so a
 * listener has to check Event before it reads the rest.
 */
#include "progression/tasks/TaskEvent.h"

#include "core/events/KvEventManager.h"
#include "progression/tasks/Task.h"

using Korvane::Tools::Events::KvEventManager;

TaskEvent TaskEvent::_e;

void TaskEvent::Raise(TaskEvents kind) {
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void TaskEvent::OnTaskSet(TaskIds taskId, const TaskData& taskData, engine::Color indColor, ::Task* task) {
    _e.TaskId = taskId;
    _e.TaskDataForSet = taskData;
    _e.IndColor = indColor;
    _e.Task = task;
    Raise(TaskEvents::OnTaskSet);
}

void TaskEvent::OnTaskUpdate(TaskIds taskId, int currentStep) {
    _e.TaskId = taskId;
    _e.CurrentStep = currentStep;
    Raise(TaskEvents::OnTaskUpdate);
}

void TaskEvent::OnSetTaskIndicators(TaskIds taskId, bool indBoolValue) {
    _e.TaskId = taskId;
    _e.IndBoolValue = indBoolValue;
    Raise(TaskEvents::OnSetTaskIndicators);
}

void TaskEvent::OnTaskComplete(TaskIds taskId, const TaskData& taskData) {
    _e.TaskId = taskId;
    _e.TaskDataForCompleted = taskData;
    Raise(TaskEvents::OnTaskComplete);
}

// Writes no payload: TaskId and the other fields still hold what the last raise left.
void TaskEvent::AssignNewTask() { Raise(TaskEvents::AssignNewTask); }
