/*
 * Defines the message that pages and buttons use to talk to the character manager, together with
 * the static functions that send it. Event tells a listener which of the other fields count for
 * this message; the rest may be left over from earlier ones. Sending goes through the private _e,
 * so callers use the static functions and never fill that instance themselves.
 */
#pragma once

#include "engine/object/Ref.h"
#include "framework/characters/KvCharacterAddonsType.h"

class KvCharacterDataSo;
class KvCharacterAddonSo;

enum class KvCharacterManagerEvents : int32_t {
    LoadCharacter = 0,
    SelectCharacter = 1,
    LoadAddon = 2,
    SelectAddon = 3,
    UnlockCharacter = 4,
    UnlockAddon = 5,
    SyncData = 6,
    RefreshUI = 7,
    LoadData = 8,
    LoadAddonData = 9,
};

// Requests to the character manager and its RefreshUI announcement. The forms without a character
// or add-on leave the one written by an earlier raise in place.
struct KvCharacterManagerEvent {
    KvCharacterManagerEvents Event = KvCharacterManagerEvents::LoadCharacter;
    engine::Ref<KvCharacterDataSo> CharacterData;
    engine::Ref<KvCharacterAddonSo> CharacterAddon;
    // Written only by LoadAddonData; with other kinds it is Torso or the type last asked for.
    KvCharacterAddonsType AddonType = KvCharacterAddonsType::Torso;
    bool AutoSelect = false;

    static void LoadCharacter(bool autoSelectIfUnlocked);
    // Pass both arguments: a lone pointer converts to bool and picks the overload that names no
    // character. The same holds for UnlockCharacter and UnlockAddon.
    static void LoadCharacter(KvCharacterDataSo* characterToLoad, bool autoSelectIfUnlocked);
    static void SelectCharacter();
    static void SelectCharacter(KvCharacterDataSo* characterToSelect);
    static void LoadAddon(KvCharacterAddonSo* addonToLoad, bool autoSelectIfUnlocked);
    static void LoadAddonData(KvCharacterAddonsType addonType, bool autoSelectIfUnlocked);
    static void SelectAddon();
    static void SelectAddon(KvCharacterAddonSo* addonToSelect);
    static void UnlockCharacter(bool autoSelectOnUnlock);
    static void UnlockCharacter(KvCharacterDataSo* characterToUnlock, bool autoSelectOnUnlock);
    static void UnlockAddon(bool autoSelectOnUnlock);
    static void UnlockAddon(KvCharacterAddonSo* addonToUnlock, bool autoSelectOnUnlock);
    static void SyncData();
    static void RefreshUI();
    static void LoadData();

private:
    static KvCharacterManagerEvent _e;
    static void Raise(KvCharacterManagerEvents kind);
};
