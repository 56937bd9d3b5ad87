/*
 * Declares a behaviour that keeps no state of its own: what it plays depends on nothing but the
 * event it has just been handed.
 */
#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/tasks/TaskEvent.h"

// The step and completion sounds of the prank tasks.
class TaskSounds : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<TaskEvent> {
public:
    static void Reflect(engine::TypeBuilder<TaskSounds>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(TaskEvent kvEventData) override;
};
