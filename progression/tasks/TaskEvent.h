#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "progression/tasks/TaskData.h"
#include "services/economy/TaskIds.h"

class Task;

enum class TaskEvents : uint8_t {
    OnTaskSet = 0,
    OnTaskUpdate = 1,
    OnSetTaskIndicators = 2,
    OnTaskComplete = 3,
    AssignNewTask = 4,
};

// A task's life on the bus: assigned, a step counted, indicators switched, completed, and the bar's
// request for the next one. Each raise writes only its own fields.
struct TaskEvent {
    TaskEvents Event{};
    TaskIds TaskId = TaskIds::None;
    TaskData TaskDataForSet;
    engine::Color IndColor;
    engine::Ref<::Task> Task;
    int CurrentStep = 0;
    bool IndBoolValue = false;
    TaskData TaskDataForCompleted;

    static void OnTaskSet(TaskIds taskId, const TaskData& taskData, engine::Color indColor, ::Task* task);
    static void OnTaskUpdate(TaskIds taskId, int currentStep);
    static void OnSetTaskIndicators(TaskIds taskId, bool indBoolValue);
    static void OnTaskComplete(TaskIds taskId, const TaskData& taskData);
    static void AssignNewTask();

private:
    static void Raise(TaskEvents kind);
    static TaskEvent _e;
};
