/*
 * Shows the active quests and opens or closes their panel. A click on a panel button reaches the
 * UI manager as an event, which calls the panel; opening it discards the old rows and creates one
 * for each active quest. Rows are filled at that point, so a quest added while the panel is open
 * appears at the next opening.
 */
#include "framework/quests/KvQuestScreens.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/Objects.h"
#include "framework/quests/KvQuestButtons.h"
#include "framework/quests/KvQuestManager.h"
#include "framework/quests/KvQuestUI.h"

using Korvane::Tools::Events::RegisterEvent;

namespace Korvane::Systems::Quest {

void KvQuestPanel::Reflect(engine::TypeBuilder<KvQuestPanel>& r) {
    r.Field("content", &KvQuestPanel::content).Field("questUITemplate", &KvQuestPanel::questUITemplate);
}

void KvQuestPanel::EnablePanel() {
    KvUIPanel::EnablePanel();
    if (!content) return;
    // The loop below ends only because DestroyImmediate removes the child at once; a deferred
    // destroy would leave childCount unchanged.
    engine::Log::Info(std::to_string(content->childCount()));
    while (content->childCount() > 0) engine::DestroyImmediate(content->GetChild(0)->gameObject());
    KvQuestManager* manager = KvQuestManager::Instance();
    // The old rows are already gone here, so without a manager or template the list stays empty.
    if (!manager || !questUITemplate) return;
    // A copy, so the loop holds even if the active list changes while rows are created.
    const std::vector<engine::Ref<KvQuestSo>> quests = manager->activeQuests;
    for (const engine::Ref<KvQuestSo>& quest : quests) {
        if (!quest) continue;
        engine::SceneObject* row = engine::Instantiate(questUITemplate.get(), content.get());
        KvQuestUI* ui = row ? row->GetComponent<KvQuestUI>() : nullptr;
        if (!ui) continue;
        // Must come before UpdateUI, which returns at once for a row without a quest.
        ui->SetQuest(quest.get());
        ui->UpdateUI();
    }
}

void KvQuestUIManager::Reflect(engine::TypeBuilder<KvQuestUIManager>& r) {
    r.Field("questPanel", &KvQuestUIManager::questPanel);
    r.Method("EnableQuestPanel", &KvQuestUIManager::EnableQuestPanel)
        .Method("DisableQuestPanel", &KvQuestUIManager::DisableQuestPanel);
}

void KvQuestUIManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvQuestUIManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvQuestUIManager::EnableQuestPanel() {
    if (questPanel) questPanel->EnablePanel();
}

void KvQuestUIManager::DisableQuestPanel() {
    if (questPanel) questPanel->DisablePanel();
}

void KvQuestUIManager::OnKvEvent(KvUIButtonEvent e) {
    // The event carries clicks of other buttons too; the cast lets through only panel buttons and
    // also filters out an empty reference.
    auto* button = dynamic_cast<KvQuestPanelButton*>(e.ButtonType.get());
    if (!button) return;
    switch (button->Action()) {
        case KvQuestPanelButton::ButtonAction::OpenPanel:
            EnableQuestPanel();
            break;
        case KvQuestPanelButton::ButtonAction::ClosePanel:
            DisableQuestPanel();
            break;
    }
}

}  // namespace Korvane::Systems::Quest

HC_REGISTER_TYPE(Korvane::Systems::Quest::KvQuestPanel, KvUIPanel)
HC_REGISTER_TYPE(Korvane::Systems::Quest::KvQuestUIManager, KvBehaviour)
