/*
 * Raises the fade requests through one static record; both fields are written on each call, so no
 * value from the previous fade carries over.
 */
#include "framework/flow/KvFadePanelEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvFadePanelEvent KvFadePanelEvent::_e;

void KvFadePanelEvent::FadeIn(bool fadeImmediately) {
    _e.Event = KvFadePanelEvents::FadeIn;
    _e.FadeImmediately = fadeImmediately;
    KvEventManager::TriggerEvent(_e);
}

void KvFadePanelEvent::FadeOut(bool fadeImmediately) {
    _e.Event = KvFadePanelEvents::FadeOut;
    _e.FadeImmediately = fadeImmediately;
    KvEventManager::TriggerEvent(_e);
}
