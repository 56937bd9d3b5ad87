/*
 * Keeps the claim mark on the quest panel button up to date. While enabled, the button listens for
 * the quest event that the manager raises after its saves and loads, and asks the manager afresh
 * each time.
 */
#include "framework/quests/KvQuestButtons.h"

#include "core/events/RegisterEvent.h"
#include "framework/quests/KvQuestManager.h"

using Korvane::Systems::Quest::KvQuestManager;
using Korvane::Systems::Quest::KvQuestManagerEvent;
using Korvane::Tools::Events::RegisterEvent;

void KvQuestPanelButton::Reflect(engine::TypeBuilder<KvQuestPanelButton>& r) {
    r.Field("Action", &KvQuestPanelButton::_action)
        .Field("claimNotification", &KvQuestPanelButton::claimNotification);
}

void KvQuestPanelButton::OnEnable() {
    KvUIButton::OnEnable();
    RegisterEvent::KvEventStartListening<KvQuestManagerEvent>(this);
}

void KvQuestPanelButton::OnDisable() {
    KvUIButton::OnDisable();
    // Pairs with the start in OnEnable, so a disabled button gets no quest events.
    RegisterEvent::KvEventStopListening<KvQuestManagerEvent>(this);
}

void KvQuestPanelButton::OnKvEvent(KvQuestManagerEvent) {
    if (!claimNotification) return;
    KvQuestManager* manager = KvQuestManager::Instance();
    // Without a manager the mark is switched off.
    claimNotification->SetActive(manager && manager->HasClaimableQuest());
}

HC_REGISTER_TYPE(Korvane::Systems::Quest::KvQuestClaimButton, KvUIButton)
HC_REGISTER_TYPE(Korvane::Systems::Quest::KvQuestGoButton, KvUIButton)
HC_REGISTER_TYPE(KvQuestPanelButton, KvUIButton)
