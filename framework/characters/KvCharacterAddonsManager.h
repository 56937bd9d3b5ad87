#pragma once

#include <set>
#include <utility>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/characters/KvCharacterAddonHandlers.h"
#include "framework/characters/KvCharacterAddonsManagerEvent.h"
#include "framework/characters/KvCharacterDataSo.h"
#include "framework/characters/KvCharacterHairsHandler.h"
#include "framework/characters/KvCharacterManagerEvent.h"
#include "framework/characters/KvCharacterTorsoHandler.h"

// Dresses the character model it sits on: with the selected character's worn add-ons, or, when it
// follows the manager, with the previewed character and add-on while this model is the previewed one.
class KvCharacterAddonsManager
    : public engine::Behaviour,
      public Korvane::Tools::Events::IKvEventListener<KvCharacterAddonsManagerEvent>,
      public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterAddonsManager>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvCharacterAddonsManagerEvent kvEventData) override;
    void OnKvEvent(KvCharacterManagerEvent kvEventData) override;

    KvCharacterDataSo* CharacterData() const { return _characterData.get(); }
    void Init();
    void ReplaceAssetsWithPlayerData();
    void EnableHolder(KvCharacterAddonsType addonType);
    void DisableHolder(KvCharacterAddonsType addonType);

    bool autoReplaceAssetsWithIds = true;
    KvCharacterHairsHandler hairHandler;
    KvCharacterEyeBrowsHandler eyeBrowsHandler;
    KvCharacterHatsHandler hatsHandler;
    KvCharacterGlassesHandler glassesHandler;
    KvCharacterBackPackHandler backPackHandler;
    KvCharacterGlovesHandler glovesHandler;
    KvCharacterTorsoHandler torsoHandler;
    KvCharacterLegsHandler legsHandler;
    KvCharacterShoesHandler shoesHandler;
    bool listenCharacterManagerEvents = false;

private:
    KvCharacterAddonHandler* HandlerOf(KvCharacterAddonsType addonType);
    void RefreshSelectedData();
    void RefreshLoadedCharacterData();
    void RefreshLoadedData();
    // Hair under the hat of id 0, or under no hat at all, is full.
    static bool IsFullHairUnder(const KvCharacterAddonSo* hat);
    void ReselectHair(KvCharacterDataSo* character, const KvCharacterAddonSo* hat);
    void SelectOn(KvCharacterAddonsType type, KvCharacterAddonSo* addon, KvCharacterDataSo* character);

    engine::Ref<KvCharacterDataSo> _characterData;
    bool _scriptableObjectsReplaced = false;
    // (character id, type) pairs already logged as missing by the preview pass.
    std::set<std::pair<int, int>> _reportedMissingTypes;
};
