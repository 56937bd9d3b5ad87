/*
 * Dresses one character model by passing add-ons to nine handlers, one for each type. Events
 * decide which source is used: the selected character's worn add-ons, or the previewed character
 * with the previewed add-on laid over them. Either way the model reacts only when the character
 * concerned is its own `_characterData`. Hair depends on the hat, so the hair handler is told
 * whether to show full hair before hair is selected. Init has to run before the first refresh,
 * because it points the slots at the character's own assets.
 */
#include "framework/characters/KvCharacterAddonsManager.h"

#include <array>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

#include "core/events/RegisterEvent.h"
#include "framework/characters/KvCharacterManager.h"

using Korvane::Tools::Events::RegisterEvent;
using Type = KvCharacterAddonsType;

namespace {

// The order every refresh pass visits the types in: hats before hair, so the hair sees its hat.
constexpr std::array kRefreshOrder{Type::Glasses, Type::Gloves,   Type::Hat,      Type::Legs, Type::Shoes,
                                   Type::Torso,   Type::BackPack, Type::EyeBrows, Type::Hair};

}  // namespace

void KvCharacterAddonsManager::Reflect(engine::TypeBuilder<KvCharacterAddonsManager>& r) {
    // The replaced flag is a reflected field like the others, so a model stored with it already
    // set skips the replacement in Init.
    r.Field("CharacterData", &KvCharacterAddonsManager::_characterData)
        .Field("autoReplaceAssetsWithIds", &KvCharacterAddonsManager::autoReplaceAssetsWithIds)
        .Field("hairHandler", &KvCharacterAddonsManager::hairHandler)
        .Field("eyeBrowsHandler", &KvCharacterAddonsManager::eyeBrowsHandler)
        .Field("hatsHandler", &KvCharacterAddonsManager::hatsHandler)
        .Field("glassesHandler", &KvCharacterAddonsManager::glassesHandler)
        .Field("backPackHandler", &KvCharacterAddonsManager::backPackHandler)
        .Field("glovesHandler", &KvCharacterAddonsManager::glovesHandler)
        .Field("torsoHandler", &KvCharacterAddonsManager::torsoHandler)
        .Field("legsHandler", &KvCharacterAddonsManager::legsHandler)
        .Field("shoesHandler", &KvCharacterAddonsManager::shoesHandler)
        .Field("listenCharacterManagerEvents", &KvCharacterAddonsManager::listenCharacterManagerEvents)
        .Field("_scriptableObjectsReplaced", &KvCharacterAddonsManager::_scriptableObjectsReplaced);
    r.Method("Init", &KvCharacterAddonsManager::Init);
}

// A model that follows the preview is refreshed here only if its character is the one being
// previewed; otherwise it waits for events. One that does not follow it shows the worn add-ons
// straight away.
void KvCharacterAddonsManager::OnEnable() {
    Init();
    RegisterEvent::KvEventStartListening<KvCharacterAddonsManagerEvent>(this);
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    if (!listenCharacterManagerEvents) {
        RefreshSelectedData();
        return;
    }
    KvCharacterManager* manager = KvCharacterManager::Instance();
    if (manager && _characterData && manager->LoadedCharacterData() == _characterData.get()) {
        RefreshLoadedCharacterData();
    }
}

void KvCharacterAddonsManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterAddonsManagerEvent>(this);
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
}

// Does its work once: later enables find the flag set and return. The flag does not depend on
// whether a character was assigned.
void KvCharacterAddonsManager::Init() {
    if (!autoReplaceAssetsWithIds || _scriptableObjectsReplaced) return;
    _scriptableObjectsReplaced = true;
    ReplaceAssetsWithPlayerData();
}

void KvCharacterAddonsManager::ReplaceAssetsWithPlayerData() {
    KvCharacterDataSo* character = _characterData.get();
    // Calls all nine through the base class; a further handler has to be added here as well as in
    // HandlerOf.
    for (KvCharacterAddonHandler* handler : std::array<KvCharacterAddonHandler*, 9>{
             &hairHandler, &eyeBrowsHandler, &hatsHandler, &glassesHandler, &backPackHandler, &glovesHandler,
             &torsoHandler, &legsHandler, &shoesHandler}) {
        handler->ReplaceAssetsWithPlayerData(character);
    }
}

// The pointer refers to a member of this manager, so it must not be deleted or kept longer than
// the manager lives.
KvCharacterAddonHandler* KvCharacterAddonsManager::HandlerOf(KvCharacterAddonsType addonType) {
    switch (addonType) {
        case Type::Torso:
            return &torsoHandler;
        case Type::Legs:
            return &legsHandler;
        case Type::Gloves:
            return &glovesHandler;
        case Type::Hat:
            return &hatsHandler;
        case Type::Glasses:
            return &glassesHandler;
        case Type::BackPack:
            return &backPackHandler;
        case Type::Hair:
            return &hairHandler;
        case Type::Shoes:
            return &shoesHandler;
        case Type::EyeBrows:
            return &eyeBrowsHandler;
    }
    // Reached only by a value that matches none of the cases. The holder methods check for this
    // null, while SelectOn does not.
    return nullptr;
}

void KvCharacterAddonsManager::EnableHolder(KvCharacterAddonsType addonType) {
    if (KvCharacterAddonHandler* handler = HandlerOf(addonType)) handler->EnableHolder();
}

void KvCharacterAddonsManager::DisableHolder(KvCharacterAddonsType addonType) {
    if (KvCharacterAddonHandler* handler = HandlerOf(addonType)) handler->DisableHolder();
}

void KvCharacterAddonsManager::OnKvEvent(KvCharacterAddonsManagerEvent e) {
    // The event reaches every listening model, so those of other characters drop it here.
    if (!e.CharacterData || e.CharacterData.get() != _characterData.get()) return;
    // Any event other than DisableAddon switches the holder on.
    if (e.Event == KvCharacterAddonsManagerEvents::DisableAddon) {
        DisableHolder(e.AddonType);
    } else {
        EnableHolder(e.AddonType);
    }
}

// RefreshUI follows the mode of the model, but selecting this model's character shows its worn
// add-ons in either mode.
void KvCharacterAddonsManager::OnKvEvent(KvCharacterManagerEvent e) {
    if (e.Event == KvCharacterManagerEvents::RefreshUI) {
        if (listenCharacterManagerEvents) {
            RefreshLoadedData();
        } else {
            RefreshSelectedData();
        }
    } else if (e.Event == KvCharacterManagerEvents::SelectCharacter && e.CharacterData &&
               e.CharacterData.get() == _characterData.get()) {
        RefreshSelectedData();
    }
}

// Hat id 0 counts as wearing no hat: null and id 0 give full hair, while id 3 gives hair cut to
// fit under a hat.
bool KvCharacterAddonsManager::IsFullHairUnder(const KvCharacterAddonSo* hat) {
    return !hat || hat->Id() == 0;
}

// Applies the cut for the given hat and selects the worn hair again. The hat is a parameter
// because a previewed hat is not the one the character has selected.
void KvCharacterAddonsManager::ReselectHair(KvCharacterDataSo* character, const KvCharacterAddonSo* hat) {
    hairHandler.SetFullHair(IsFullHairUnder(hat));
    if (character->Contains(Type::Hair))
        hairHandler.Select(character->GetSelectedAddon(Type::Hair), character);
}

// Expects one of the nine known types, as it uses the handler without a null check; the callers
// take theirs from kRefreshOrder. For hair, the cut is taken from the worn hat, even while another
// hat is previewed.
void KvCharacterAddonsManager::SelectOn(KvCharacterAddonsType type, KvCharacterAddonSo* addon,
                                        KvCharacterDataSo* character) {
    if (type == Type::Hair) hairHandler.SetFullHair(IsFullHairUnder(character->GetSelectedAddon(Type::Hat)));
    HandlerOf(type)->Select(addon, character);
}

void KvCharacterAddonsManager::RefreshSelectedData() {
    KvCharacterManager* manager = KvCharacterManager::Instance();
    KvCharacterDataSo* character = manager ? manager->SelectedPlayerData() : nullptr;
    if (!character || character != _characterData.get()) return;
    for (Type type : kRefreshOrder) {
        if (!character->Contains(type)) continue;
        // A type with nothing selected passes null on, which hides all its slots, unlike the
        // preview pass, which skips such a type.
        SelectOn(type, character->GetSelectedAddon(type), character);
    }
}

// Does not compare the previewed character with this model's own; OnEnable and RefreshLoadedData
// do so before calling.
void KvCharacterAddonsManager::RefreshLoadedCharacterData() {
    KvCharacterManager* manager = KvCharacterManager::Instance();
    KvCharacterDataSo* character = manager ? manager->LoadedCharacterData() : nullptr;
    if (!character) return;
    for (Type type : kRefreshOrder) {
        // The Part's debugger break (an editor pause) has no counterpart here: one log line per
        // character and type for this model, and the type is skipped.
        if (!character->Contains(type)) {
            // The insert succeeds only the first time a pair is seen. If character 3 has no legs,
            // the first pass logs it and later passes stay silent.
            if (_reportedMissingTypes.insert({character->Id(), static_cast<int>(type)}).second) {
                engine::Log::Info("KvCharacterAddonsManager on '" + gameObject()->name() + "': character " +
                                  std::to_string(character->Id()) + " has no " + KvCharacterAddonsTypeName(type) +
                                  " add-on; skipped");
            }
            continue;
        }
        KvCharacterAddonSo* addon = character->GetSelectedAddon(type);
        // Leaves the slots of this type untouched, so whatever they showed before stays.
        if (!addon) continue;
        if (type == Type::Hat) ReselectHair(character, addon);
        SelectOn(type, addon, character);
    }
}

// The previewed add-on takes the place of the worn one of its type; a previewed hat re-cuts the hair.
void KvCharacterAddonsManager::RefreshLoadedData() {
    KvCharacterManager* manager = KvCharacterManager::Instance();
    if (!manager || !_characterData || manager->LoadedCharacterData() != _characterData.get()) return;
    KvCharacterDataSo* character = _characterData.get();
    // The worn add-ons go on first and the previewed one after them, since the reverse order would
    // cover the preview again.
    RefreshLoadedCharacterData();
    KvCharacterAddonSo* previewed = manager->LoadedCharacterAddon();
    if (!previewed) return;
    for (Type type : kRefreshOrder) {
        // Lets through just the previewed add-on's own type, and only if the character has add-ons
        // of that type.
        if (!character->Contains(type) || previewed->AddonType() != type) continue;
        // Needed after the pass above, which cut the hair for the worn hat. If the worn hat has id
        // 0 and the previewed one id 3, the hair changes here from full to cut.
        if (type == Type::Hat) ReselectHair(character, previewed);
        SelectOn(type, previewed, character);
    }
}

HC_REGISTER_TYPE(KvCharacterAddonsManager, engine::Behaviour)
