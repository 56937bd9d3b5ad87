#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "progression/tasks/TaskData.h"
#include "services/economy/TaskIds.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class TaskBarHintButton;
class TaskBarUIAnimator;

// One line of the task list: instructions, colour mark, step counter, fish paid and the hint.
class TaskBarUI : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<TaskBarUI>& r);

    void SetBar(TaskIds taskId, const TaskData& taskData, engine::Color indColor);
    // The mark shows, and the hint greys out, while the task's indicators are on.
    void SetIndicator(bool enable);
    void UpdateBar(int currentStep);
    void ResetBar();

    TaskIds TaskId() const { return _taskId; }

    engine::Ref<engine::Text> instructionsText;
    engine::Ref<engine::Image> indicatorImage;
    engine::Ref<engine::SceneObject> stepCounter;
    engine::Ref<engine::Text> stepCounterText;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<TaskBarHintButton> hintButton;

private:
    TaskBarUIAnimator* Animator();

    TaskData _taskData;
    engine::Ref<TaskBarUIAnimator> _uiAnimator;
    bool _animatorLookedUp = false;
    TaskIds _taskId = TaskIds::None;
};

// The bar's pop in, step punch and shrink away; the end of the shrink asks for the next task.
class TaskBarUIAnimator : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<TaskBarUIAnimator>& r);

    void Appear();
    void UpdateStep();
    void Disappear();

    float appearDuration = 0.3f;
    engine::Ease appearEase = engine::Ease::OutQuint;
    engine::Vector2 updateStepStrength{1.0f, 1.0f};
    float updateStepDuration = 0.3f;
    int updateStepVibrato = 13;
    float disappearDelay = 0.5f;
    float disappearDuration = 0.3f;
    engine::Ease disappearEase = engine::Ease::OutQuint;

    std::string AppearEaseName() const { return std::string(engine::EaseName(appearEase)); }
    void SetAppearEaseName(std::string name);
    std::string DisappearEaseName() const { return std::string(engine::EaseName(disappearEase)); }
    void SetDisappearEaseName(std::string name);

private:
    engine::TweenHandle _appearTween;
    engine::TweenHandle _updateStepTween;
    engine::TweenHandle _disappearTween;
};
