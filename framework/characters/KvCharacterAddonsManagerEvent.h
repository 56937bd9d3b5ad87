/*
 * Carries a request to show or hide one add-on type's holder on one character; static senders fill
 * a single shared instance and broadcast it.
 */
#pragma once

#include <cstdint>

#include "engine/object/Ref.h"
#include "framework/characters/KvCharacterAddonsType.h"

class KvCharacterDataSo;

enum class KvCharacterAddonsManagerEvents : int32_t { EnableAddon = 0, DisableAddon = 1 };

// Asks the models of one character to show or hide the holder of one add-on type.
struct KvCharacterAddonsManagerEvent {
    // These defaults are only starting values, since Raise overwrites all three fields before it
    // triggers the event.
    KvCharacterAddonsManagerEvents Event = KvCharacterAddonsManagerEvents::EnableAddon;
    KvCharacterAddonsType AddonType = KvCharacterAddonsType::Torso;
    engine::Ref<KvCharacterDataSo> CharacterData;

    static void EnableAddon(KvCharacterAddonsType addonToEnable, KvCharacterDataSo* characterData);
    static void DisableAddon(KvCharacterAddonsType addonToDisable, KvCharacterDataSo* characterData);

private:
    static KvCharacterAddonsManagerEvent _e;
    static void Raise(KvCharacterAddonsManagerEvents kind, KvCharacterAddonsType type,
                      KvCharacterDataSo* data);
};
