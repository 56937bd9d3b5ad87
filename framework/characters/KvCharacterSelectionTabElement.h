/*
 * Declares a cell whose three references are set through reflection and may each be empty; the
 * icon and the highlight work independently of each other.
 */
#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "framework/characters/KvCharacterDataSo.h"
#include "framework/characters/KvCharacterManagerEvent.h"
#include "framework/kits/KvSelectableObject.h"
#include "framework/ui/KvUIPanel.h"

// One character's cell: its icon, highlighted while that character is previewed.
class KvCharacterSelectionTabElement final
    : public KvUIPanel,
      public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterSelectionTabElement>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(KvCharacterManagerEvent kvEventData) override;

    // Also the cell's identity: the manager is asked whether this very asset is loaded.
    engine::Ref<KvCharacterDataSo> data;
    // When empty, RefreshUI is ignored, but the icon is still assigned.
    engine::Ref<KvSelectableObject> selectableObject;
    engine::Ref<engine::Image> iconImg;

private:
    void AssignIcon();
};
