/*
 * Turns static calls into broadcasts through one shared event, _e. Each function writes the fields
 * its request needs, then Raise sets the kind and hands the event to KvEventManager. Fields a
 * function does not write keep their last value: after UnlockCharacter(hero, true), a plain
 * SelectCharacter() sends hero again, with AutoSelect still true.
 */
#include "framework/characters/KvCharacterManagerEvent.h"

#include "core/events/KvEventManager.h"
#include "framework/characters/KvCharacterDataSo.h"

using Korvane::Tools::Events::KvEventManager;
using Kind = KvCharacterManagerEvents;

KvCharacterManagerEvent KvCharacterManagerEvent::_e;

// Comes last in each function, because the broadcast starts here and fields written afterwards
// would miss it. A listener that raises another event before TriggerEvent returns overwrites _e.
void KvCharacterManagerEvent::Raise(KvCharacterManagerEvents kind) {
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void KvCharacterManagerEvent::LoadCharacter(bool autoSelectIfUnlocked) {
    _e.AutoSelect = autoSelectIfUnlocked;
    Raise(Kind::LoadCharacter);
}

void KvCharacterManagerEvent::LoadCharacter(KvCharacterDataSo* characterToLoad, bool autoSelectIfUnlocked) {
    _e.AutoSelect = autoSelectIfUnlocked;
    _e.CharacterData = characterToLoad;
    Raise(Kind::LoadCharacter);
}

void KvCharacterManagerEvent::SelectCharacter() {
    Raise(Kind::SelectCharacter);
}

void KvCharacterManagerEvent::SelectCharacter(KvCharacterDataSo* characterToSelect) {
    _e.CharacterData = characterToSelect;
    Raise(Kind::SelectCharacter);
}

void KvCharacterManagerEvent::LoadAddon(KvCharacterAddonSo* addonToLoad, bool autoSelectIfUnlocked) {
    _e.AutoSelect = autoSelectIfUnlocked;
    _e.CharacterAddon = addonToLoad;
    Raise(Kind::LoadAddon);
}

// CharacterAddon is not touched and may still hold an add-on of another type from an earlier
// raise, so for this kind a listener must go by AddonType.
void KvCharacterManagerEvent::LoadAddonData(KvCharacterAddonsType addonType, bool autoSelectIfUnlocked) {
    _e.AutoSelect = autoSelectIfUnlocked;
    _e.AddonType = addonType;
    Raise(Kind::LoadAddonData);
}

void KvCharacterManagerEvent::SelectAddon() {
    Raise(Kind::SelectAddon);
}

void KvCharacterManagerEvent::SelectAddon(KvCharacterAddonSo* addonToSelect) {
    _e.CharacterAddon = addonToSelect;
    Raise(Kind::SelectAddon);
}

void KvCharacterManagerEvent::UnlockCharacter(bool autoSelectOnUnlock) {
    _e.AutoSelect = autoSelectOnUnlock;
    Raise(Kind::UnlockCharacter);
}

void KvCharacterManagerEvent::UnlockCharacter(KvCharacterDataSo* characterToUnlock, bool autoSelectOnUnlock) {
    _e.AutoSelect = autoSelectOnUnlock;
    _e.CharacterData = characterToUnlock;
    Raise(Kind::UnlockCharacter);
}

void KvCharacterManagerEvent::UnlockAddon(bool autoSelectOnUnlock) {
    _e.AutoSelect = autoSelectOnUnlock;
    Raise(Kind::UnlockAddon);
}

void KvCharacterManagerEvent::UnlockAddon(KvCharacterAddonSo* addonToUnlock, bool autoSelectOnUnlock) {
    _e.AutoSelect = autoSelectOnUnlock;
    _e.CharacterAddon = addonToUnlock;
    Raise(Kind::UnlockAddon);
}

void KvCharacterManagerEvent::SyncData() {
    Raise(Kind::SyncData);
}

// Carries whatever the previous raise left in the other fields, so listeners ask the manager for
// the current state.
void KvCharacterManagerEvent::RefreshUI() {
    Raise(Kind::RefreshUI);
}

void KvCharacterManagerEvent::LoadData() {
    Raise(Kind::LoadData);
}
