#pragma once

#include "core/events/IKvEventListener.h"
#include "framework/characters/KvCharacterManagerEvent.h"
#include "framework/ui/KvTabManager.h"

// The window's tab manager: an add-on tab's button is shown only while the previewed character has
// add-ons of that type.
class KvCharacterSelectionTabManager final
    : public KvTabManager,
      public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterSelectionTabManager>& r);

    void OnEnable() override;
    void OnDisable() override;
    using KvTabManager::OnKvEvent;
    void OnKvEvent(KvCharacterManagerEvent kvEventData) override;

    void EnableTabButton(KvCharacterAddonsType type, bool state);
};
