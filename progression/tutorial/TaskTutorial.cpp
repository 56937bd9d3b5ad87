/*
 * Runs the single tutorial task of a first play and then hands the game to the regular task
 * manager. While the saved flag is zero the manager is kept inactive and the tutorial task is set
 * directly. Two things must happen after the task completes, in either order: the player takes the
 * reward, and the task's bar asks for a new task. Whichever comes second triggers the hand-over,
 * which activates the manager and destroys this object. Once the flag is set, creation skips all
 * this and activates the manager straight away.
 */
#include "progression/tutorial/TaskTutorial.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "framework/ui/KvUIPanel.h"
#include "progression/tasks/Task.h"
#include "progression/tasks/TaskFirstShow.h"
#include "progression/tutorial/TaskComplete2XValueTutorialButton.h"
#include "services/economy/PlayerPrefManager.h"
#include "world/rareitems/RareItemsManagerEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void TaskTutorial::Reflect(engine::TypeBuilder<TaskTutorial>& r) {
    r.Field("showMiniGamesOnStartForIos", &TaskTutorial::showMiniGamesOnStartForIos)
        .Field("playerControlTutorial", &TaskTutorial::playerControlTutorial)
        .Field("tasksManager", &TaskTutorial::tasksManager)
        .Field("taskCompletePanel", &TaskTutorial::taskCompletePanel)
        .Field("tutorialTask", &TaskTutorial::tutorialTask)
        .Field("indicatorsColor", &TaskTutorial::indicatorsColor)
        .Field("onTutorialTaskComplete", &TaskTutorial::onTutorialTaskComplete);
    r.Method("DoubleReward", &TaskTutorial::DoubleReward);
}

bool TaskTutorial::CanShowTaskTutorial() {
    return engine::Prefs::GetInt(kTaskTutorialKey) == 0;
}

void TaskTutorial::OnCreate() {
    if (!CanShowTaskTutorial()) {
        // Any non-zero value counts as finished and is stored again as 1.
        engine::Prefs::SetInt(kTaskTutorialKey, 1);
        // The scene holds the manager back for the first play; every later play starts it here.
        if (tasksManager) tasksManager->SetActive(true);
        // The later callbacks test this flag, so an object on its way out neither listens nor sets
        // the tutorial task.
        _removed = true;
        engine::Destroy(gameObject());
        return;
    }
    if (tasksManager) tasksManager->SetActive(false);
    // The manager starts this music in its own OnStart, which does not come while it is held back.
    KvSoundManagerEvent::ChangeBgMusic(KvClipsContainer::GameplayMusic());
}

void TaskTutorial::OnEnable() {
    if (_removed) return;
    RegisterEvent::KvEventStartListening<TaskEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void TaskTutorial::OnDisable() {
    RegisterEvent::KvEventStopListening<TaskEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void TaskTutorial::OnStart() {
    if (!_removed && tutorialTask) tutorialTask->SetTask(indicatorsColor);
}

void TaskTutorial::OnKvEvent(TaskEvent kvEventData) {
    if (_removed) return;
    if (kvEventData.Event == TaskEvents::OnTaskComplete) {
        // While the flag is unset, any completion turns the tutorial task's indicators off; the
        // check below is narrower and accepts only the tutorial task itself.
        if (CanShowTaskTutorial() && tutorialTask) tutorialTask->SetTaskIndicators(false);
        // The completion callback runs once, however often the event is repeated.
        if (!_taskDone && tutorialTask && kvEventData.TaskId == tutorialTask->TaskId()) {
            _taskDone = true;
            onTutorialTaskComplete.Invoke();
        }
    } else if (kvEventData.Event == TaskEvents::AssignNewTask && _taskDone) {
        // A request for a new task counts only after the tutorial task is done. If the reward was
        // taken first, this is the point where the hand-over happens.
        _barGone = true;
        if (_rewarded) HandOver();
    }
}

void TaskTutorial::OnKvEvent(KvUIButtonEvent kvEventData) {
    // The reward is paid once; later presses stop here, even while the hand-over still waits for
    // the bar.
    if (_removed || _rewarded) return;
    if (!dynamic_cast<TaskComplete2XValueTutorialButton*>(kvEventData.ButtonType.get())) return;
    OnTutorialReward();
}

void TaskTutorial::OnTutorialReward() {
    // Set before anything else, so an event raised by the steps below finds the reward already
    // taken.
    _rewarded = true;
    if (taskCompletePanel) taskCompletePanel->Activate(false);
    // The pop-up paused the rare-item offers when it opened; closing it this way must resume them.
    RareItemsManagerEvent::SetCanShowPanel(true);
    DoubleReward();
    // Saved with the payment rather than at the hand-over, so quitting in between does not bring
    // the tutorial and its bonus back on the next play.
    engine::Prefs::SetInt(kTaskTutorialKey, 1);
    // The tutorial task's bar asks for the next task once it has left the screen; a manager started
    // before that would hear it and make four tasks.
    if (_barGone || !_taskDone) HandOver();
}

void TaskTutorial::HandOver() {
    // Activating the manager lets its own start assign the regular tasks, so this must wait until
    // the tutorial's bar has made its request.
    if (tasksManager) tasksManager->SetActive(true);
    _removed = true;
    engine::Destroy(gameObject());
}

void TaskTutorial::DoubleReward() {
    // Adds a fixed bonus to the balance, whatever the task itself paid.
    PlayerPrefManager::SetCurrencyFish(PlayerPrefManager::CurrencyFish() + kTutorialBonus);
}

HC_REGISTER_TYPE(TaskTutorial, engine::Behaviour)
