/*
 * Funnels the four named requests into one call that fills a shared event object and raises it. An
 * exception thrown by a listener is not caught here.
 */
#include "framework/flow/KvTutorialEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvTutorialEvent KvTutorialEvent::_e;

void KvTutorialEvent::Trigger(KvTutorialEventType tutorialEvent) {
    _e.TutorialEvent = tutorialEvent;
    KvEventManager::TriggerEvent(_e);
}

void KvTutorialEvent::StartTutorial() {
    Trigger(KvTutorialEventType::StartTutorial);
}
void KvTutorialEvent::Next() {
    Trigger(KvTutorialEventType::Next);
}
void KvTutorialEvent::Previous() {
    Trigger(KvTutorialEventType::Previous);
}
void KvTutorialEvent::EndTutorial() {
    Trigger(KvTutorialEventType::EndTutorial);
}
