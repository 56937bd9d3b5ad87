#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/tasks/TaskData.h"
#include "services/economy/TaskIds.h"

namespace engine {
class SceneObject;
struct TypeInfo;
}  // namespace engine

class TaskIndicator;
class TaskItem;

class ITask {
public:
    virtual ~ITask() = default;
    virtual void SetTask(engine::Color color) = 0;
    virtual void UpdateTask() = 0;
    virtual void CompleteTask() = 0;
    virtual void ResetTask() = 0;
};

// A prank task: a set of item objects, each watched by a detector, whose reports count into steps
// until the task is complete.
class Task : public engine::Behaviour, public ITask {
public:
    static void Reflect(engine::TypeBuilder<Task>& r);

    virtual TaskIds TaskId() const = 0;
    // The detector class attached to an item object that has none.
    virtual const engine::TypeInfo* TaskItemType() const = 0;

    void SetTask(engine::Color color) override;
    void UpdateTask() override;
    void CompleteTask() override;
    void ResetTask() override;
    void SetTaskIndicators(bool enable);

    bool HasTaskStarted() const { return _hasTaskStarted; }
    int currentStep() const { return _currentStep; }
    const std::vector<engine::Ref<TaskItem>>& Items() const { return TaskItems; }

    TaskData taskData;
    std::vector<engine::Ref<engine::SceneObject>> taskItems;

protected:
    Task() = default;
    std::vector<engine::Ref<TaskItem>> TaskItems;

private:
    void BuildItems();

    int _currentStep = 0;
    engine::Ref<TaskIndicator> _taskIndicator;
    bool _indicatorLookedUp = false;
    bool _hasTaskStarted = false;
};

// A task whose detectors are of class Item.
template <class Item, TaskIds Id>
class TaskOf : public Task {
public:
    TaskIds TaskId() const override { return Id; }
    const engine::TypeInfo* TaskItemType() const override { return engine::TypeRegistry::Get().Find<Item>(); }
};
