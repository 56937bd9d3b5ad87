/*
 * Fills one shared event object with a kind, an add-on type and a character, then hands it to the
 * event manager; both public senders go through this same private step.
 */
#include "framework/characters/KvCharacterAddonsManagerEvent.h"

#include "core/events/KvEventManager.h"
#include "framework/characters/KvCharacterDataSo.h"

using Korvane::Tools::Events::KvEventManager;

KvCharacterAddonsManagerEvent KvCharacterAddonsManagerEvent::_e;

void KvCharacterAddonsManagerEvent::EnableAddon(KvCharacterAddonsType addonToEnable,
                                                KvCharacterDataSo* characterData) {
    Raise(KvCharacterAddonsManagerEvents::EnableAddon, addonToEnable, characterData);
}

void KvCharacterAddonsManagerEvent::DisableAddon(KvCharacterAddonsType addonToDisable,
                                                 KvCharacterDataSo* characterData) {
    Raise(KvCharacterAddonsManagerEvents::DisableAddon, addonToDisable, characterData);
}

void KvCharacterAddonsManagerEvent::Raise(KvCharacterAddonsManagerEvents kind, KvCharacterAddonsType type,
                                          KvCharacterDataSo* data) {
    // The object is reused, so all three fields are written before it is triggered; a skipped one
    // would still hold the previous request's value.
    _e.Event = kind;
    _e.AddonType = type;
    _e.CharacterData = data;
    KvEventManager::TriggerEvent(_e);
}
