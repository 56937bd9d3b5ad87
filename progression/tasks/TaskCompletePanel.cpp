#include "progression/tasks/TaskCompletePanel.h"

#include <string>

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "progression/LevelProgress.h"
#include "progression/tasks/TaskCompleteButtons.h"
#include "services/ads/ADDelay.h"
#include "services/ads/Ads.h"
#include "services/economy/GlobalData.h"
#include "services/economy/PlayerPrefManager.h"
#include "world/rareitems/RareItemsManagerEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void TaskCompletePanel::Reflect(engine::TypeBuilder<TaskCompletePanel>& r) {
    r.Field("taskIcon", &TaskCompletePanel::taskIcon)
        .Field("taskCompleteText", &TaskCompletePanel::taskCompleteText)
        .Field("rewardAmountText", &TaskCompletePanel::rewardAmountText)
        .Method("DoubleReward", &TaskCompletePanel::DoubleReward);
}

// The content is the animation's: the panel object itself is never switched.
void TaskCompletePanel::EnablePanel() {
    onPanelEnable.Invoke();
    if (_animator) _animator->Play("Show");
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::PanelAppear());
}

void TaskCompletePanel::DisablePanel() {
    onPanelDisable.Invoke();
    if (_animator) _animator->Play("Hide");
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::PanelDisappear());
}

void TaskCompletePanel::OnEnable() {
    RegisterEvent::KvEventStartListening<TaskEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void TaskCompletePanel::OnDisable() {
    RegisterEvent::KvEventStopListening<TaskEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void TaskCompletePanel::OnStart() {
    _animator = GetComponent<engine::Animator>();
}

void TaskCompletePanel::OnKvEvent(TaskEvent kvEventData) {
    if (kvEventData.Event != TaskEvents::OnTaskComplete) return;
    if (!_animator) _animator = GetComponent<engine::Animator>();
    SetData(kvEventData.TaskDataForCompleted);
    // No rare-item offer over the reward: its buttons resume the offers.
    RareItemsManagerEvent::SetCanShowPanel(false);
    Activate(true);
}

// Paid before the panel shows anything: leaving with the panel open loses nothing. A task without
// an icon shows none rather than the previous task's.
void TaskCompletePanel::SetData(const TaskData& taskData) {
    _taskData = taskData;
    if (taskIcon) {
        taskIcon->sprite = taskData.completeIcon;
        if (taskData.completeIcon) taskIcon->SetNativeSize();
        taskIcon->gameObject()->SetActive(static_cast<bool>(taskData.completeIcon));
    }
    if (taskCompleteText) taskCompleteText->SetText(taskData.completeMessage);
    if (rewardAmountText) rewardAmountText->SetText("+" + std::to_string(taskData.rewardAmount));
    PlayerPrefManager::SetCurrencyFish(PlayerPrefManager::CurrencyFish() + taskData.rewardAmount);
    LevelProgress::Add(taskData.levelProgressAmount);
}

void TaskCompletePanel::OnKvEvent(KvUIButtonEvent kvEventData) {
    KvUIButton* button = kvEventData.ButtonType.get();
    if (dynamic_cast<TaskCompleteClaimButton*>(button)) {
        Claim();
    } else if (dynamic_cast<TaskComplete2XValueButton*>(button)) {
        WatchForDouble(button);
    }
}

void TaskCompletePanel::Claim() {
    Activate(false);
    if (GlobalData::showInterOnClosePanel() == 1) {
        if (Ads::ins) Ads::ins->ShowInterstitial();
    } else if (ADDelay::ins) {
        ADDelay::ins->ShowBreakPanel();
    }
}

// The video can end after this scene is gone, so the panel and the button are held weakly. A video
// that could not be shown says so and gives the button back.
void TaskCompletePanel::WatchForDouble(KvUIButton* button) {
    if (!Ads::ins) return;
    engine::Ref<TaskCompletePanel> self(this);
    engine::Ref<KvUIButton> pressed(button);
    Ads::ins->ShowRVideo(
        [self] {
            if (self) self->DoubleReward();
        },
        [pressed] {
            KvUtilities::ShowToast(kAdNotLoaded, KvUtilities::ToastLength::LENGTH_SHORT);
            if (pressed && pressed->button) pressed->button->SetInteractable(true);
        });
}

void TaskCompletePanel::DoubleReward() {
    Activate(false);
    PlayerPrefManager::SetCurrencyFish(PlayerPrefManager::CurrencyFish() + _taskData.rewardAmount);
}

HC_REGISTER_TYPE(TaskCompletePanel, KvUIPanel)
