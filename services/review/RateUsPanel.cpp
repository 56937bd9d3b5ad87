/*
 * Decides from button presses when to ask for a rating. A claimed task reward schedules a delayed
 * attempt, and TryShowPanel counts attempts until a threshold opens the panel. The rating buttons
 * close it, and five stars end the asking through a stored value.
 */
#include "services/review/RateUsPanel.h"

#include "core/events/RegisterEvent.h"
#include "engine/tween/Tween.h"
#include "services/economy/PlayerPrefManager.h"
#include "services/ui/ButtonClass.h"

using Korvane::Tools::Events::RegisterEvent;

void RateUsPanel::Reflect(engine::TypeBuilder<RateUsPanel>& r) {
    r.Field("firstAppearAfter", &RateUsPanel::firstAppearAfter);
    r.Field("againAppearAfterEvery", &RateUsPanel::againAppearAfterEvery);
}

void RateUsPanel::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void RateUsPanel::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    // Drops a pending attempt, so the panel cannot open after being disabled.
    _tween.Kill();
}

void RateUsPanel::OnStart() {
    _reviewManager = GetComponent<Zq_ReviewManager>();
}

// The task-reward buttons belong to a later subsystem: they are known by their class name.
void RateUsPanel::OnKvEvent(KvUIButtonEvent kvEventData) {
    const KvUIButton* button = kvEventData.ButtonType.get();
    // Any stored value but 0 turns off the whole handler.
    if (PlayerPrefManager::RateUsValue() != 0 || !button) return;
    if (IsOfClass(button, "TaskCompleteClaimButton") || IsOfClass(button, "TaskComplete2XValueButton")) {
        // Restarts the delay, so two claims in quick succession count as one attempt.
        _tween.Kill();
        engine::Ref<RateUsPanel> self(this);
        _tween = engine::Tween::DelayedCall(this, kAppearDelaySeconds, [self] {
            if (self) self->TryShowPanel();
        });
    } else if (dynamic_cast<const Rate1To4Button*>(button)) {
        // Counting starts afresh towards againAppearAfterEvery.
        _showCount = 0;
        Activate(false);
    } else if (dynamic_cast<const Rate5Button*>(button)) {
        if (_reviewManager) _reviewManager->AskForReview();
        // Stored even when there is no review manager to ask.
        PlayerPrefManager::SetRateUsValue(1);
        Activate(false);
    }
}

void RateUsPanel::TryShowPanel() {
    _showCount += 1;
    if (!_firstAppeared) {
        // With thresholds 3 and 5, the third attempt opens the panel; after a low rating, the
        // fifth new one does.
        if (_showCount < firstAppearAfter) return;
        _firstAppeared = true;
    } else if (_showCount < againAppearAfterEvery) {
        return;
    }
    Activate(true);
}

HC_REGISTER_TYPE(Rate1To4Button, OnePressButton)
HC_REGISTER_TYPE(Rate5Button, OnePressButton)
HC_REGISTER_TYPE(RateUsPanel, KvUIPanel)
