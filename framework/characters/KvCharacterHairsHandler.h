/*
 * Pairs hair add-ons with their renderers and adds a full-or-half choice to the shared slot
 * handling, which supplies the slot list and the showing and hiding.
 */
#pragma once

#include <vector>

#include "framework/characters/KvCharacterSlotHandler.h"
#include "framework/characters/KvCharacterTypedAddonSo.h"

// One slot: the add-on it stands for and the renderer that displays it.
struct KvCharacterHairs {
    using Addon = KvCharacterHairAddonSo;
    engine::Ref<KvCharacterHairAddonSo> addon;
    engine::Ref<engine::Renderer> hairRenderer;
    engine::SceneObject* View() const { return KvRendererObject(hairRenderer); }
    void SetAddon(KvCharacterHairAddonSo* addonToSet) { addon = addonToSet; }
    static void Reflect(engine::StructBuilder<KvCharacterHairs>& r);
};

// Hair has a full mesh, worn under the hat of id 0 (no hat), and a half mesh for under any other hat.
class KvCharacterHairsHandler : public KvCharacterSlotHandler< ::KvCharacterHairs> {
public:
    using KvCharacterHairs = ::KvCharacterHairs;

    static void Reflect(engine::StructBuilder<KvCharacterHairsHandler>& r);

    void Select(KvCharacterAddonSo* addonToSelect, KvCharacterDataSo* characterData) override;
    void Select(KvCharacterAddonSo* addonToSelect, KvCharacterDataSo* characterData, bool fullHair);
    // Only stores the choice; the visible mesh changes at the next Select.
    void SetFullHair(bool status) { _fullHair = status; }
    bool FullHair() const { return _fullHair; }
    // Gives direct write access to the slots, so edits here take effect without any refresh of the
    // model.
    std::vector<KvCharacterHairs>& Hairs() { return _slots; }

private:
    static void ShowMesh(const KvCharacterHairs& slot, const std::string& mesh);

    bool _fullHair = false;
};
