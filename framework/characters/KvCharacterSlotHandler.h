#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Renderer.h"
#include "framework/characters/KvCharacterAddonHandler.h"
#include "framework/characters/KvCharacterDataSo.h"

// A handler over an array of slots, each pairing one typed add-on asset (`addon`) with the part of
// the model that shows it (`Slot::View()`).
template <class Slot>
class KvCharacterSlotHandler : public KvCharacterAddonHandler {
public:
    using Addon = typename Slot::Addon;

    void Select(KvCharacterAddonSo* addonToSelect, KvCharacterDataSo* /*characterData*/) override {
        for (Slot& slot : _slots) ShowSlot(slot, addonToSelect && slot.addon.get() == addonToSelect);
    }

    // The last of the character's own assets with the slot's id wins.
    void ReplaceAssetsWithPlayerData(KvCharacterDataSo* characterData) override {
        if (!characterData) return;
        for (Slot& slot : _slots) {
            if (!slot.addon) continue;
            const int id = slot.addon->Id();
            for (KvCharacterAddonSo* own : characterData->GetCharacterAddons(Addon::kType)) {
                auto* typed = dynamic_cast<Addon*>(own);
                if (typed && own->Id() == id) slot.addon = typed;
            }
        }
    }

protected:
    static void ShowSlot(const Slot& slot, bool shown) {
        if (shown) {
            EnableObject(slot.View());
        } else {
            DisableObject(slot.View());
        }
    }

    std::vector<Slot> _slots;
};

// The scene object of a renderer slot, or null.
inline engine::SceneObject* KvRendererObject(const engine::Ref<engine::Renderer>& renderer) {
    return renderer ? renderer->gameObject() : nullptr;
}
