/*
 * Alternates two delayed calls: one waits appearAfter seconds and shows the hand, the other hides
 * it after disappearAfter seconds and starts the wait again. A press on a TaskBarHintButton hides
 * the hand and restarts the wait. OnStart must find the hint button's canvas group first, since
 * without it no timer is started.
 */
#include "progression/tasks/TaskHintHand.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/tasks/TaskBarHintButton.h"
#include "progression/tasks/TasksPanel.h"

using Korvane::Tools::Events::RegisterEvent;

void TaskHintHand::Reflect(engine::TypeBuilder<TaskHintHand>& r) {
    r.Field("appearAfter", &TaskHintHand::appearAfter)
        .Field("disappearAfter", &TaskHintHand::disappearAfter)
        .Field("hintHand", &TaskHintHand::hintHand);
}

void TaskHintHand::OnStart() {
    TaskBarHintButton* hint = GetComponentInChildren<TaskBarHintButton>(true);
    if (!hint) return;
    _hintButtonCanvasGroup = hint->GetComponent<engine::CanvasGroup>();
    if (!_hintButtonCanvasGroup) return;
    StartShowTimer();
    TasksPanel* panel = hint->GetComponentInParent<TasksPanel>();
    if (!hintHand || !panel) return;
    // Made once under the tasks panel and kept hidden; showing and hiding then just switch this
    // one object.
    _hintHand = engine::Instantiate(hintHand.get(), panel->transform());
    if (_hintHand) _hintHand->SetActive(false);
}

void TaskHintHand::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    // Before OnStart has found the canvas group this does nothing, and OnStart starts the timer
    // itself. On a later enable it restarts the wait that OnDisable killed.
    if (_hintButtonCanvasGroup) StartShowTimer();
}

void TaskHintHand::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    _tweenAppear.Kill();
    _tweenDisappear.Kill();
}

bool TaskHintHand::handShown() const { return _hintHand && _hintHand->activeSelf(); }

void TaskHintHand::StartShowTimer() {
    // Killing the old wait keeps a single one pending, however often this is called.
    _tweenAppear.Kill();
    _tweenAppear = engine::Tween::DelayedCall(this, appearAfter, [this] { ShowHand(); });
}

// Never while the hint is greyed out (its task's indicators are on).
void TaskHintHand::ShowHand() {
    // A greyed hint costs a whole new wait: with the default 20 seconds, a try that fails at 20 is
    // repeated at 40.
    if (!_hintButtonCanvasGroup || !_hintButtonCanvasGroup->interactable) {
        StartShowTimer();
        return;
    }
    if (_hintHand) _hintHand->SetActive(true);
    _tweenDisappear.Kill();
    // With the defaults and no press, the hand shows at 20 seconds, hides at 25 and shows again at
    // 45.
    _tweenDisappear = engine::Tween::DelayedCall(this, disappearAfter, [this] {
        HideHand();
        StartShowTimer();
    });
}

void TaskHintHand::HideHand() {
    if (_hintHand) _hintHand->SetActive(false);
}

void TaskHintHand::OnKvEvent(KvUIButtonEvent kvEventData) {
    // Presses of other buttons leave the hand and its timers as they are.
    if (!dynamic_cast<TaskBarHintButton*>(kvEventData.ButtonType.get())) return;
    HideHand();
    StartShowTimer();
}

HC_REGISTER_TYPE(TaskHintHand, engine::Behaviour)
