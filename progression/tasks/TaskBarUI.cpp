/*
 * Fills one bar of the task list and animates it through its life. SetBar writes the task's data
 * and pops the bar in, UpdateBar rewrites the counter with a punch, and ResetBar forgets the task
 * and shrinks the bar away. When the shrink ends, the animator hides the bar and asks for a new
 * task, which lets a bar be used again. The animator is optional for the texts, but the hiding and
 * that request depend on it.
 */
#include "progression/tasks/TaskBarUI.h"

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/tasks/TaskBarHintButton.h"
#include "progression/tasks/TaskEvent.h"

void TaskBarUI::Reflect(engine::TypeBuilder<TaskBarUI>& r) {
    r.Field("instructionsText", &TaskBarUI::instructionsText)
        .Field("indicatorImage", &TaskBarUI::indicatorImage)
        .Field("stepCounter", &TaskBarUI::stepCounter)
        .Field("stepCounterText", &TaskBarUI::stepCounterText)
        .Field("rewardAmountText", &TaskBarUI::rewardAmountText)
        .Field("hintButton", &TaskBarUI::hintButton);
}

// Looks the animator up on first use and remembers the result even when it is null.
TaskBarUIAnimator* TaskBarUI::Animator() {
    if (!_animatorLookedUp) {
        _uiAnimator = GetComponent<TaskBarUIAnimator>();
        _animatorLookedUp = true;
    }
    return _uiAnimator.get();
}

void TaskBarUI::SetBar(TaskIds taskId, const TaskData& taskData, engine::Color indColor) {
    // Copied because UpdateBar receives just the step and takes the total from here.
    _taskData = taskData;
    _taskId = taskId;
    if (instructionsText) instructionsText->SetText(taskData.instructions);
    if (indicatorImage) indicatorImage->color = indColor;
    // A bar is used for one task after another, so the mark and the greyed hint of the last one
    // are cleared.
    SetIndicator(false);
    if (stepCounter) stepCounter->SetActive(taskData.hasStepCount);
    if (taskData.hasStepCount && stepCounterText) stepCounterText->SetText("0/" + std::to_string(taskData.totalSteps));
    if (rewardAmountText) rewardAmountText->SetText(std::to_string(taskData.rewardAmount));
    if (hintButton) hintButton->TaskId = taskId;
    if (TaskBarUIAnimator* a = Animator()) a->Appear();
}

void TaskBarUI::SetIndicator(bool enable) {
    // The hint is the inverse of the mark: with the indicators on there is nothing left to offer.
    if (hintButton) hintButton->SetInteractable(!enable);
    if (indicatorImage) indicatorImage->gameObject()->SetActive(enable);
}

void TaskBarUI::UpdateBar(int currentStep) {
    // Step 2 of 5 reads "2/5".
    if (stepCounterText) stepCounterText->SetText(std::to_string(currentStep) + "/" + std::to_string(_taskData.totalSteps));
    if (TaskBarUIAnimator* a = Animator()) a->UpdateStep();
}

void TaskBarUI::ResetBar() {
    _taskData = TaskData{};
    // The id is cleared before the shrink starts, so the bar no longer answers to the finished
    // task while it is still visible.
    _taskId = TaskIds::None;
    if (hintButton) hintButton->TaskId = TaskIds::None;
    if (TaskBarUIAnimator* a = Animator()) a->Disappear();
}

void TaskBarUIAnimator::Reflect(engine::TypeBuilder<TaskBarUIAnimator>& r) {
    using A = TaskBarUIAnimator;
    // The two eases are exposed by name through properties, while the plain numbers are exposed as
    // fields.
    r.Field("appearDuration", &A::appearDuration)
        .Property("appearEase", &A::AppearEaseName, &A::SetAppearEaseName)
        .Field("updateStepStrength", &A::updateStepStrength)
        .Field("updateStepDuration", &A::updateStepDuration)
        .Field("updateStepVibrato", &A::updateStepVibrato)
        .Field("disappearDelay", &A::disappearDelay)
        .Field("disappearDuration", &A::disappearDuration)
        .Property("disappearEase", &A::DisappearEaseName, &A::SetDisappearEaseName);
}

void TaskBarUIAnimator::SetAppearEaseName(std::string name) { appearEase = engine::ParseEaseOrFail(name); }
void TaskBarUIAnimator::SetDisappearEaseName(std::string name) { disappearEase = engine::ParseEaseOrFail(name); }

void TaskBarUIAnimator::Appear() {
    _appearTween.Kill();
    // Disappear leaves the object inactive, so a reused bar has to be switched on before it can be
    // seen growing.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // The tween has no start value of its own and grows from the current scale, so it is set to
    // zero first.
    transform()->SetLocalScale(engine::Vector3::zero());
    _appearTween = engine::Tween::DOScale(*transform(), 1.0f, appearDuration).SetEase(appearEase);
}

void TaskBarUIAnimator::UpdateStep() {
    // The previous punch is ended before a new one starts, so quick steps do not stack punches on
    // the same scale.
    _updateStepTween.Kill(true);
    engine::Ref<TaskBarUIAnimator> self(this);
    _updateStepTween =
        engine::Tween::DOPunchScale(*transform(), {updateStepStrength.x, updateStepStrength.y, 0.0f},
                                    updateStepDuration, updateStepVibrato, 1.0f)
            .OnComplete([self] {
                // Brings the bar back to exact full size after the punch. The handle is checked
                // because the bar may be destroyed before the tween ends.
                if (self) self->transform()->SetLocalScale(engine::Vector3::one());
            });
}

void TaskBarUIAnimator::Disappear() {
    _disappearTween.Kill();
    engine::Ref<TaskBarUIAnimator> self(this);
    // The shrink starts from full size even if a pop or punch had left the scale elsewhere.
    transform()->SetLocalScale(engine::Vector3::one());
    // With the default values the bar waits 0.5 seconds and shrinks for 0.3, so the next task is
    // asked for after 0.8 seconds.
    _disappearTween = engine::Tween::DOScale(*transform(), 0.0f, disappearDuration)
                          .SetDelay(disappearDelay)
                          .SetEase(disappearEase)
                          .OnComplete([self] {
                              if (!self) return;
                              // Moves the freed bar behind its siblings, so the remaining bars
                              // come before it when it is used again.
                              self->transform()->SetAsLastSibling();
                              self->gameObject()->SetActive(false);
                              // Must stay last: if the new task fills this same bar at once,
                              // switching the object off afterwards would hide it again.
                              TaskEvent::AssignNewTask();
                          });
}

HC_REGISTER_TYPE(TaskBarUI, engine::Behaviour)
HC_REGISTER_TYPE(TaskBarUIAnimator, engine::Behaviour)
