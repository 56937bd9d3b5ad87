#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "framework/characters/KvCharacterSelectionUIEvent.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"

// The window itself, shown and hidden by the selection UI.
class KvCharacterSelectionPanel : public KvUIPanel {};

// Opens and closes the character selection window on its record and on the window's panel buttons.
// It should sit on an object that stays active, so a closed window still hears the record to open.
class KvCharacterSelectionUI : public KvUIPanel,
                               public Korvane::Tools::Events::IKvEventListener<KvCharacterSelectionUIEvent>,
                               public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterSelectionUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvCharacterSelectionUIEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    engine::Ref<KvCharacterSelectionPanel> characterSelectionPanel;

private:
    void EnableSelectionPanel();
    void DisableSelectionPanel();
};
