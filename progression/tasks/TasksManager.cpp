/*
 * Assigns tasks from those found among its children and keeps track of which are active. Start
 * assigns up to three; a completion frees a slot, and a separate request for a new task fills one.
 * Active tasks and their colours live in two parallel lists of indices, matched by position, so
 * both must change together. Completions are stored through the player preferences, which steers
 * later choices towards tasks not yet finished. A hint button takes another path: a rewarded video
 * first, then the indicators of that button's task.
 */
#include "progression/tasks/TasksManager.h"

#include <algorithm>

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "progression/tasks/Task.h"
#include "progression/tasks/TaskBarHintButton.h"
#include "services/ads/Ads.h"
#include "services/economy/PlayerPrefManager.h"

using Korvane::Tools::Events::RegisterEvent;

void TasksManager::Reflect(engine::TypeBuilder<TasksManager>& r) {
    r.Field("taskIndicatorColors", &TasksManager::taskIndicatorColors);
}

void TasksManager::OnEnable() {
    RegisterEvent::KvEventStartListening<TaskEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void TasksManager::OnDisable() {
    RegisterEvent::KvEventStopListening<TaskEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    // The delayed call uses this object, so it must not outlive the time the manager is enabled.
    _tween.Kill();
}

void TasksManager::OnStart() {
    // The order of this list matters: the numbers kept in _taskNumbers are indices into it, and
    // the first pass of ChooseTask follows it.
    for (Task* task : gameObject()->GetComponentsInChildren<Task>()) _tasks.emplace_back(task);
    SetTasks(3);
    KvSoundManagerEvent::ChangeBgMusic(KvClipsContainer::GameplayMusic());
}

std::vector<Task*> TasksManager::ActiveTasks() const {
    std::vector<Task*> out;
    for (int i : _taskNumbers) out.push_back(_tasks[static_cast<size_t>(i)].get());
    return out;
}

void TasksManager::SetTasks(int amount) {
    // Asking for three tasks with only two in the scene assigns two.
    const int count = std::min(amount, static_cast<int>(_tasks.size()));
    for (int n = 0; n < count; ++n) {
        // The colours in use are passed in so that the new one differs from them. With no colours
        // configured the result is not used as an index and the task gets white.
        const int colour = KvUtilities::UniqueRandomInt(_colorNumbers, 0, static_cast<int>(taskIndicatorColors.size()));
        const int chosen = ChooseTask();
        if (Task* task = _tasks[static_cast<size_t>(chosen)].get())
            task->SetTask(taskIndicatorColors.empty() ? engine::Color::white()
                                                      : taskIndicatorColors[static_cast<size_t>(colour)]);
    }
    // A call for a single new task schedules this as well, so after each assignment the task at
    // the front of the list is the one lit.
    _tween = engine::Tween::DelayedCall(this, 0.5f, [this] { ShowFirstTaskIndicators(); });
}

// Never-finished tasks in hierarchy order first; then any task that is not active, at random.
int TasksManager::ChooseTask() {
    for (size_t i = 0; i < _tasks.size(); ++i) {
        Task* task = _tasks[i].get();
        if (!task || task->HasTaskStarted()) continue;
        // With false the call reads the stored status, and OnTaskComplete uses true to write 1.
        // Anything but 0 counts as finished.
        if (PlayerPrefManager::TaskStatus(task->TaskId(), false, 0) != 0) continue;
        // Numbers chosen earlier are skipped. On a first play with three idle tasks, three calls
        // in a row give 0, 1 and 2.
        if (std::find(_taskNumbers.begin(), _taskNumbers.end(), static_cast<int>(i)) != _taskNumbers.end()) continue;
        _taskNumbers.push_back(static_cast<int>(i));
        return static_cast<int>(i);
    }
    // Reached once no unfinished task is left to give out, so finished ones come round again.
    return KvUtilities::UniqueRandomInt(_taskNumbers, 0, static_cast<int>(_tasks.size()));
}

// Nothing may be active when the call comes (every task done before it): then there is nothing to light.
void TasksManager::ShowFirstTaskIndicators() {
    if (_taskNumbers.empty()) return;
    if (Task* oldest = _tasks[static_cast<size_t>(_taskNumbers.front())].get()) oldest->SetTaskIndicators(true);
}

void TasksManager::OnTaskComplete(TaskIds id) {
    auto at = std::find_if(_taskNumbers.begin(), _taskNumbers.end(), [&](int i) {
        Task* task = _tasks[static_cast<size_t>(i)].get();
        return task && task->TaskId() == id;
    });
    // A completion of a task this manager did not assign (the tutorial's) is none of its business.
    if (at == _taskNumbers.end()) return;
    // The position and the task are both read before the erase, which invalidates the iterator.
    const size_t position = static_cast<size_t>(at - _taskNumbers.begin());
    Task* task = _tasks[static_cast<size_t>(*at)].get();
    _taskNumbers.erase(at);
    // The colour at the same position is freed with its task. With tasks 4, 0, 2 and colours 1, 3,
    // 0, finishing task 0 removes colour 3 and leaves 4, 2 beside 1, 0.
    if (position < _colorNumbers.size()) _colorNumbers.erase(_colorNumbers.begin() + static_cast<std::ptrdiff_t>(position));
    task->SetTaskIndicators(false);
    PlayerPrefManager::TaskStatus(id, true, 1);
}

void TasksManager::OnKvEvent(TaskEvent kvEventData) {
    switch (kvEventData.Event) {
        case TaskEvents::OnTaskComplete:
            OnTaskComplete(kvEventData.TaskId);
            break;
        case TaskEvents::AssignNewTask:
            // The finished task gave up its number when its completion was handled, so one new
            // task restores the count.
            SetTasks(1);
            break;
        default:
            break;
    }
}

void TasksManager::ShowHint(TaskIds id) {
    // A bar without a task carries None, and there is nothing to light for it.
    if (id == TaskIds::None) return;
    for (auto& task : _tasks) {
        if (task && task->TaskId() == id) {
            task->SetTaskIndicators(true);
            return;
        }
    }
}

void TasksManager::OnKvEvent(KvUIButtonEvent kvEventData) {
    auto* hint = dynamic_cast<TaskBarHintButton*>(kvEventData.ButtonType.get());
    if (!hint || !Ads::ins) return;
    // The video may end after this scene is gone: hold the manager and the button weakly.
    engine::Ref<TasksManager> self(this);
    engine::Ref<TaskBarHintButton> button(hint);
    // The button's task is read when the video ends, not when it was clicked, so the hint goes to
    // the task the button stands for by then.
    Ads::ins->ShowRVideo(
        [self, button] {
            if (self && button) self->ShowHint(button->TaskId);
        },
        {});
}

HC_REGISTER_TYPE(TasksManager, engine::Behaviour)
