#pragma once

#include <vector>

#include "framework/characters/KvCharacterSlotHandler.h"
#include "framework/characters/KvCharacterTypedAddonSo.h"

struct KvCharacterTorso {
    using Addon = KvCharacterTorsoAddonSo;
    engine::Ref<KvCharacterTorsoAddonSo> addon;
    engine::Ref<engine::Renderer> torsoRenderer;
    engine::SceneObject* View() const { return KvRendererObject(torsoRenderer); }
    static void Reflect(engine::StructBuilder<KvCharacterTorso>& r);
};

// A full torso asks the model of its character to hide the slots it covers; any other torso shows
// them again.
class KvCharacterTorsoHandler : public KvCharacterSlotHandler< ::KvCharacterTorso> {
public:
    using KvCharacterTorso = ::KvCharacterTorso;

    static void Reflect(engine::StructBuilder<KvCharacterTorsoHandler>& r);

    void Select(KvCharacterAddonSo* addonToSelect, KvCharacterDataSo* characterData) override;
    std::vector<KvCharacterTorso>& Torso() { return _slots; }
};
