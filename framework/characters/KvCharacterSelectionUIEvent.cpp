/*
 * Raises the request to open or close the character selection window, refilling one static record
 * with the wanted action just before it is triggered.
 */
#include "framework/characters/KvCharacterSelectionUIEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvCharacterSelectionUIEvent KvCharacterSelectionUIEvent::_e;

void KvCharacterSelectionUIEvent::EnableCharacterSelectionPanel() {
    _e.Event = KvCharacterSelectionUIEvents::Enable;
    KvEventManager::TriggerEvent(_e);
}

void KvCharacterSelectionUIEvent::DisableCharacterSelectionPanel() {
    _e.Event = KvCharacterSelectionUIEvents::Disable;
    KvEventManager::TriggerEvent(_e);
}
