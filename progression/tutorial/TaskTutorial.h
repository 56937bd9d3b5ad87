#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CallbackList.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/tasks/TaskEvent.h"

namespace engine {
class SceneObject;
}
class KvUIPanel;
class Task;

// The first play: holds the task manager back, runs one tutorial task, and on the tutorial's own 2X
// press pays a bonus, hands over to the task manager and removes itself for good.
class TaskTutorial : public engine::Behaviour,
                     public Korvane::Tools::Events::IKvEventListener<TaskEvent>,
                     public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<TaskTutorial>& r);

    // True until the tutorial has once been finished.
    static bool CanShowTaskTutorial();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(TaskEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    void DoubleReward();

    static constexpr int kTutorialBonus = 5;

    bool showMiniGamesOnStartForIos = false;
    engine::Ref<engine::SceneObject> playerControlTutorial;
    engine::Ref<engine::SceneObject> tasksManager;
    // The reward pop-up; only its open/close is used, so any panel class will do.
    engine::Ref<KvUIPanel> taskCompletePanel;
    engine::Ref<Task> tutorialTask;
    engine::Color indicatorsColor;
    // Runs when the tutorial task is done: the scene shows the tutorial's 2X button here.
    engine::CallbackList<> onTutorialTaskComplete;

private:
    void OnTutorialReward();
    void HandOver();

    bool _removed = false;
    bool _taskDone = false;
    bool _barGone = false;
    bool _rewarded = false;
};
