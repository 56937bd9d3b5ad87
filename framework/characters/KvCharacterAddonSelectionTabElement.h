#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "framework/characters/KvCharacterAddonSo.h"
#include "framework/characters/KvCharacterManagerEvent.h"
#include "framework/kits/KvSelectableObject.h"
#include "framework/ui/KvUIPanel.h"

// One add-on's cell, highlighted while its add-on is previewed. A filler cell carries none and so is
// highlighted while nothing is previewed.
class KvCharacterAddonSelectionTabElement final
    : public KvUIPanel,
      public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterAddonSelectionTabElement>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvCharacterManagerEvent kvEventData) override;

    KvCharacterAddonSo* Data() const { return _data.get(); }
    void SetData(KvCharacterAddonSo* dataToSet);

    engine::Ref<KvSelectableObject> selectableObject;
    engine::Ref<engine::Image> iconImg;

private:
    void AssignIcon();

    engine::Ref<KvCharacterAddonSo> _data;
};
