#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "framework/characters/KvCharacterButtons.h"
#include "framework/characters/KvCharacterBuyButtons.h"
#include "framework/characters/KvCharacterManagerEvent.h"
#include "framework/ui/KvTabPanel.h"

// The characters' page: opening it previews the last named or the selected character, and every
// RefreshUI offers buying or selecting the previewed one.
class KvCharacterSelectionTab final
    : public KvTabPanel,
      public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterSelectionTab>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvCharacterManagerEvent kvEventData) override;

    engine::Ref<KvCharacterBuyButton> characterBuyButton;
    engine::Ref<KvSelectCharacterButton> selectCharacterButton;

private:
    void LoadCharacterData();
};
