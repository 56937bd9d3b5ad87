/*
 * Shows the torso whose asset is selected, hides the others, and raises add-on records so the
 * slots listed by that torso follow the choice. With the default lists a full torso raises
 * DisableAddon for Legs and any other torso raises EnableAddon for Legs.
 */
#include "framework/characters/KvCharacterTorsoHandler.h"

#include "framework/characters/KvCharacterAddonsManagerEvent.h"

void KvCharacterTorso::Reflect(engine::StructBuilder<KvCharacterTorso>& r) {
    r.Field("addon", &KvCharacterTorso::addon).Field("torsoRenderer", &KvCharacterTorso::torsoRenderer);
}

void KvCharacterTorsoHandler::Reflect(engine::StructBuilder<KvCharacterTorsoHandler>& r) {
    r.Field("AddonsHolder", &KvCharacterTorsoHandler::_addonsHolder)
        .Field("Torso", &KvCharacterTorsoHandler::_slots);
}

void KvCharacterTorsoHandler::Select(KvCharacterAddonSo* addonToSelect, KvCharacterDataSo* characterData) {
    // Copied: the raised records may reach code that changes the slots.
    const std::vector<KvCharacterTorso> slots = _slots;
    for (const KvCharacterTorso& slot : slots) {
        const bool shown = addonToSelect && slot.addon.get() == addonToSelect;
        ShowSlot(slot, shown);
        // Hidden slots raise nothing, so a null selection hides each torso and leaves the other
        // add-ons as they are.
        if (!shown) continue;
        const KvCharacterTorsoAddonSo& torso = *slot.addon;
        // A universal torso addresses the character it names itself, not the one passed in.
        KvCharacterDataSo* target = torso.IsUniversal() ? torso.Character() : characterData;
        if (torso.IsFullTorso()) {
            for (KvCharacterAddonsType type : torso.AddonsToDisableOnFullTorso())
                KvCharacterAddonsManagerEvent::DisableAddon(type, target);
        } else {
            for (KvCharacterAddonsType type : torso.AddonsToEnableOnNoFullTorso())
                KvCharacterAddonsManagerEvent::EnableAddon(type, target);
        }
    }
}
