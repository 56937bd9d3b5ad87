/*
 * Plays one sound when a task completes and another when a task advances by a step. Task events
 * reach it only while it is enabled, and other kinds of task event pass without a sound.
 */
#include "progression/tasks/TaskSounds.h"

#include "core/events/RegisterEvent.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/game/ClipsContainer.h"

using Korvane::Tools::Events::RegisterEvent;

void TaskSounds::Reflect(engine::TypeBuilder<TaskSounds>& /*r*/) {}

void TaskSounds::OnEnable() { RegisterEvent::KvEventStartListening<TaskEvent>(this); }

void TaskSounds::OnDisable() { RegisterEvent::KvEventStopListening<TaskEvent>(this); }

void TaskSounds::OnKvEvent(TaskEvent kvEventData) {
    if (kvEventData.Event == TaskEvents::OnTaskComplete) KvSoundManagerEvent::PlayOneShot(ClipsContainer::TaskComplete());
    if (kvEventData.Event == TaskEvents::OnTaskUpdate) KvSoundManagerEvent::PlayOneShot(ClipsContainer::TaskUpdate());
}

HC_REGISTER_TYPE(TaskSounds, engine::Behaviour)
