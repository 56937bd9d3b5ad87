#pragma once

#include <cstdint>

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "framework/quests/KvQuestManagerEvent.h"
#include "framework/quests/KvQuestSo.h"
#include "framework/ui/KvUIButton.h"

namespace Korvane::Systems::Quest {

// Claims the rewards of its row's quest.
class KvQuestClaimButton : public KvUIButton {
public:
    KvQuestSo* Quest() const { return _quest.get(); }
    void SetQuest(KvQuestSo* quest) { _quest = quest; }

private:
    engine::Ref<KvQuestSo> _quest;
};

// Closes the quest panel so the player can go after the quest.
class KvQuestGoButton : public KvUIButton {};

}  // namespace Korvane::Systems::Quest

// Opens or closes the quest panel, and marks while an active quest waits to be claimed.
class KvQuestPanelButton
    : public KvUIButton,
      public Korvane::Tools::Events::IKvEventListener<Korvane::Systems::Quest::KvQuestManagerEvent> {
public:
    enum class ButtonAction : int32_t { OpenPanel = 0, ClosePanel = 1 };

    static void Reflect(engine::TypeBuilder<KvQuestPanelButton>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(Korvane::Systems::Quest::KvQuestManagerEvent kvEventData) override;

    ButtonAction Action() const { return _action; }

    engine::Ref<engine::SceneObject> claimNotification;

private:
    ButtonAction _action = ButtonAction::OpenPanel;
};
