#pragma once

#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "framework/characters/KvCharacterAddonsType.h"

// Stored flags of one add-on, matched back by id and type.
struct KvSavableCharacterAddon {
    int Id = 0;
    KvCharacterAddonsType AddonType = KvCharacterAddonsType::Torso;
    bool IsLocked = false;
    bool IsSelected = false;

    static void Reflect(engine::StructBuilder<KvSavableCharacterAddon>& r) {
        r.Field("Id", &KvSavableCharacterAddon::Id)
            .Field("AddonType", &KvSavableCharacterAddon::AddonType)
            .Field("IsLocked", &KvSavableCharacterAddon::IsLocked)
            .Field("IsSelected", &KvSavableCharacterAddon::IsSelected);
    }
};

// Stored flags of one character and its add-ons, matched back by id; everything else comes from
// the assets.
struct KvCharacterSavableData {
    int Id = 0;
    bool IsLocked = false;
    bool IsSelected = false;
    std::vector<KvSavableCharacterAddon> addons;

    static void Reflect(engine::StructBuilder<KvCharacterSavableData>& r) {
        r.Field("Id", &KvCharacterSavableData::Id)
            .Field("IsLocked", &KvCharacterSavableData::IsLocked)
            .Field("IsSelected", &KvCharacterSavableData::IsSelected)
            .Field("addons", &KvCharacterSavableData::addons);
    }
};
