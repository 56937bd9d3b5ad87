/*
 * Gives each voice request a named sender. All of them go through Raise, which writes the kind
 * into the one shared event and triggers it.
 */
#include "world/granny/GrannySoundsEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

GrannySoundsEvent GrannySoundsEvent::_e;

void GrannySoundsEvent::Raise(GrannySoundsEvents kind) {
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void GrannySoundsEvent::StartWhispering() {
    Raise(GrannySoundsEvents::StartWhispering);
}

void GrannySoundsEvent::StopWhispering() {
    Raise(GrannySoundsEvents::StopWhispering);
}

void GrannySoundsEvent::StopDialogues() {
    Raise(GrannySoundsEvents::StopDialogues);
}

void GrannySoundsEvent::ResumeDialogues() {
    Raise(GrannySoundsEvents::ResumeDialogues);
}
