/*
 * Triggers the manager and panel requests here, so the ActiveGame template in the header needs no
 * event manager include.
 */
#include "progression/minigames/MiniGamesManagerEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

MiniGamesManagerEvent MiniGamesManagerEvent::_e;

void MiniGamesManagerEvent::Raise() {
    KvEventManager::TriggerEvent(_e);
}

void MiniGamesPanelEvent::Show() {
    KvEventManager::TriggerEvent(MiniGamesPanelEvent{});
}
