/*
 * Fills one row of the quest panel and reacts to its two buttons. The panel calls SetQuest and
 * then UpdateUI, which copies the quest's texts, progress, buttons and rewards into the widgets.
 * Clicks arrive as events shared by all rows, so each row picks out its own buttons. Claiming goes
 * through the quest manager, after which the row refreshes its buttons; the rest is not redrawn
 * until UpdateUI runs again.
 */
#include "framework/quests/KvQuestUI.h"

#include <algorithm>

#include "core/events/RegisterEvent.h"
#include "engine/log/Log.h"
#include "framework/quests/KvQuestManager.h"
#include "framework/quests/KvQuestObjectiveSo.h"
#include "framework/quests/KvQuestScreens.h"

using Korvane::Tools::Events::RegisterEvent;

namespace Korvane::Systems::Quest {

void KvQuestUIObjective::Reflect(engine::StructBuilder<KvQuestUIObjective>& r) {
    r.Field("icon", &KvQuestUIObjective::icon)
        .Field("completedSprite", &KvQuestUIObjective::completedSprite)
        .Field("inCompletedSprite", &KvQuestUIObjective::inCompletedSprite)
        .Field("progress", &KvQuestUIObjective::progress)
        .Field("text", &KvQuestUIObjective::text);
}

void KvQuestUIObjective::SetText(const std::string& textToSet) {
    if (text) text->SetText(textToSet);
}

// Takes the stored fraction as it is, so 0.75 asks for a bar three quarters full.
void KvQuestUIObjective::UpdateProgress(float fillAmount) {
    if (progress) progress->SetFillAmount(fillAmount);
}

void KvQuestUIObjective::UpdateIcon(bool objectiveComplete) {
    if (!icon) return;
    // Completion alone picks the sprite; the progress value plays no part.
    icon->sprite = objectiveComplete ? completedSprite : inCompletedSprite;
}

void KvQuestUI::Reflect(engine::TypeBuilder<KvQuestUI>& r) {
    r.Field("quest", &KvQuestUI::quest)
        .Field("title", &KvQuestUI::title)
        .Field("description", &KvQuestUI::description)
        .Field("icon", &KvQuestUI::icon)
        .Field("objectives", &KvQuestUI::objectives)
        .Field("progressSlider", &KvQuestUI::progressSlider)
        .Field("goButton", &KvQuestUI::goButton)
        .Field("claimButton", &KvQuestUI::claimButton)
        .Field("pointsRewardHolder", &KvQuestUI::pointsRewardHolder)
        .Field("gemsRewardHolder", &KvQuestUI::gemsRewardHolder)
        .Field("pointsRewardText", &KvQuestUI::pointsRewardText)
        .Field("gemsRewardText", &KvQuestUI::gemsRewardText);
}

// Listens only while enabled, so rows of a hidden panel do not react to clicks.
void KvQuestUI::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvQuestUI::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvQuestUI::OnKvEvent(KvUIButtonEvent e) {
    KvUIButton* clicked = e.ButtonType.get();
    if (!clicked) return;
    // Compares the clicked object itself, since every enabled row receives the same event and each
    // has a claim button of its own. The extra check ignores a button that is inactive or
    // disabled.
    if (claimButton && clicked == claimButton.get() && claimButton->isActiveAndEnabled()) {
        if (KvQuestManager* manager = KvQuestManager::Instance()) manager->Claim(quest.get());
        // The claim has set isClaimed by now, so this call passes false to ActivateButton on the
        // claim button.
        UpdateButtons();
    } else if (goButton && clicked == goButton.get() && goButton->isActiveAndEnabled()) {
        KvQuestUIManager* ui = KvQuestUIManager::Instance();
        // Closes the panel through the UI manager, as the row holds no reference to it.
        if (ui && ui->questPanel) ui->questPanel->DisablePanel();
    }
}

void KvQuestUI::SetQuest(KvQuestSo* questToSet) {
    quest = questToSet;
    // The button keeps its own reference, so both must change together.
    if (claimButton) claimButton->SetQuest(questToSet);
}

void KvQuestUI::UpdateUI() {
    // Guards the update steps below, which read the quest without checking it again.
    if (!quest) return;
    UpdateTitle();
    UpdateIcon();
    UpdateDescription();
    UpdateObjectives();
    UpdateProgress();
    UpdateButtons();
    UpdateRewards();
}

void KvQuestUI::UpdateTitle() {
    if (title) title->SetText(quest->title);
}

void KvQuestUI::UpdateIcon() {
    // A quest without an icon leaves the sprite that the row template came with.
    if (icon && quest->icon) icon->sprite = quest->icon;
}

void KvQuestUI::UpdateDescription() {
    if (description) description->SetText(quest->description);
}

// Lines beyond the quest's objectives keep their authored content.
void KvQuestUI::UpdateObjectives() {
    // The shorter list sets the limit: three lines and five objectives show the first three
    // objectives.
    const std::size_t count = std::min(objectives.size(), quest->objectives.size());
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Ref<KvQuestObjectiveSo>& objective = quest->objectives[i];
        // Skips the line as well, so the line at index i still belongs to the objective at index
        // i.
        if (!objective) continue;
        objectives[i].SetText(objective->objectiveDescription);
        objectives[i].UpdateProgress(objective->currentProgress);
        objectives[i].UpdateIcon(objective->isCompleted);
    }
}

// A quest without objectives shows an empty bar.
void KvQuestUI::UpdateProgress() {
    if (!progressSlider) return;
    float sum = 0.0f;
    for (const engine::Ref<KvQuestObjectiveSo>& objective : quest->objectives) {
        if (objective) sum += objective->currentProgress;
    }
    // The bar shows the plain average, with equal weight for each objective: progress of 1, 0.5
    // and 0 gives 1.5 / 3 = 0.5. The check on the count avoids a division by zero.
    const std::size_t count = quest->objectives.size();
    progressSlider->SetFillAmount(count ? sum / static_cast<float>(count) : 0.0f);
}

void KvQuestUI::UpdateButtons() {
    // The two buttons are switched as a pair, so a row lacking either one leaves both as they are.
    if (!claimButton || !goButton) return;
    if (quest->isComplete) {
        claimButton->EnableButton(true);
        // Once the quest is claimed, the claim button stays enabled but is no longer activated,
        // and the go button does not come back.
        claimButton->ActivateButton(!quest->isClaimed);
        goButton->EnableButton(false);
    } else {
        claimButton->EnableButton(false);
        goButton->EnableButton(true);
        goButton->ActivateButton(true);
    }
}

// Each holder is shown or hidden by whether the quest has that kind of reward, so a row never
// keeps the template's state. Several rewards of one kind appear as a single sum.
void KvQuestUI::UpdateRewards() {
    if (pointsRewardHolder) {
        const bool hasPoints = quest->HasPointsReward();
        pointsRewardHolder->SetActive(hasPoints);
        // The sum is needed only while the holder is shown.
        if (hasPoints) {
            const int points = quest->GetPointsRewardsValue();
            engine::Log::Info(std::to_string(points));
            if (pointsRewardText) pointsRewardText->SetText(points, true);
        }
    }
    if (gemsRewardHolder) {
        const bool hasGems = quest->HasGemsReward();
        gemsRewardHolder->SetActive(hasGems);
        // The holder is switched even when no text widget is set; only the amount is then left
        // out.
        if (hasGems && gemsRewardText) gemsRewardText->SetText(quest->GetGemsRewardsValue(), true);
    }
}

}  // namespace Korvane::Systems::Quest

HC_REGISTER_TYPE(Korvane::Systems::Quest::KvQuestUI, engine::Behaviour)
