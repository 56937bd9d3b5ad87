/*
 * Shows the hair slot that matches the chosen add-on, hides the others, and gives the visible one
 * its full or half mesh according to a stored flag.
 */
#include "framework/characters/KvCharacterHairsHandler.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

void KvCharacterHairs::Reflect(engine::StructBuilder<KvCharacterHairs>& r) {
    r.Field("addon", &KvCharacterHairs::addon).Field("hairRenderer", &KvCharacterHairs::hairRenderer);
}

void KvCharacterHairsHandler::Reflect(engine::StructBuilder<KvCharacterHairsHandler>& r) {
    r.Field("AddonsHolder", &KvCharacterHairsHandler::_addonsHolder)
        .Field("Hairs", &KvCharacterHairsHandler::_slots)
        .Field("FullHair", &KvCharacterHairsHandler::_fullHair);
}

void KvCharacterHairsHandler::Select(KvCharacterAddonSo* addonToSelect,
                                     KvCharacterDataSo* /*characterData*/) {
    // All slots are visited, not just the match, so that the previously shown hair is hidden. A
    // null add-on therefore hides them all.
    for (const KvCharacterHairs& slot : _slots) {
        const bool shown = addonToSelect && slot.addon.get() == addonToSelect;
        ShowSlot(slot, shown);
        if (!shown) continue;
        const std::string& mesh = _fullHair ? slot.addon->FullHairMesh() : slot.addon->HalfHairMesh();
        ShowMesh(slot, mesh);
    }
}

void KvCharacterHairsHandler::Select(KvCharacterAddonSo* addonToSelect, KvCharacterDataSo* characterData,
                                     bool fullHair) {
    // The flag must be stored before the call, because the two-argument Select reads it to pick
    // the mesh. It also stays in force for later calls without the flag.
    _fullHair = fullHair;
    Select(addonToSelect, characterData);
}

// An unset mesh leaves the renderer as it is.
void KvCharacterHairsHandler::ShowMesh(const KvCharacterHairs& slot, const std::string& mesh) {
    if (mesh.empty()) {
        if (engine::Platform::isEditor()) {
            engine::Log::Info("No Hair Mesh Found For Hair Addon With ID " +
                              std::to_string(slot.addon->Id()));
        }
        return;
    }
    // A missing renderer, or one that is not a mesh renderer, fails the cast and is left alone.
    if (auto* renderer = dynamic_cast<engine::MeshRenderer*>(slot.hairRenderer.get())) renderer->mesh = mesh;
}
