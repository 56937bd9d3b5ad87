#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

class Task;

class ITaskItem {
public:
    virtual ~ITaskItem() = default;
    virtual void SetItem(Task* task) = 0;
    virtual void UpdateTask() = 0;
    virtual void ResetItem() = 0;
};

// The detector on one item of a task: it watches the item for its condition and reports once per
// assignment.
class TaskItem : public engine::Behaviour, public ITaskItem {
public:
    static void Reflect(engine::TypeBuilder<TaskItem>& r);

    void SetItem(Task* task) override;
    // Reports to the owning task, at most once per assignment.
    void UpdateTask() override;

    bool HasUpdatedTask() const { return _hasUpdatedTask; }

protected:
    TaskItem() = default;
    engine::Ref<Task> _task;

private:
    bool _hasUpdatedTask = false;
};
