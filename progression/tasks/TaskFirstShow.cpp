/*
 * Waits on the bus for a task assignment worth announcing, puts its instructions in the banner and
 * switches its own object off after disableDelay seconds. One showing is all it gives, because
 * _firstShown is not cleared again.
 */
#include "progression/tasks/TaskFirstShow.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using Korvane::Tools::Events::RegisterEvent;

void TaskFirstShow::Reflect(engine::TypeBuilder<TaskFirstShow>& r) {
    r.Field("barParent", &TaskFirstShow::barParent)
        .Field("instructionsText", &TaskFirstShow::instructionsText)
        .Field("disableDelay", &TaskFirstShow::disableDelay);
}

void TaskFirstShow::OnStart() {
    if (barParent) _canvasGroup = barParent->GetComponent<engine::CanvasGroup>();
}

void TaskFirstShow::OnEnable() { RegisterEvent::KvEventStartListening<TaskEvent>(this); }

void TaskFirstShow::OnDisable() {
    RegisterEvent::KvEventStopListening<TaskEvent>(this);
    // Drops a pending switch-off, so it cannot fire on an object that was disabled and enabled
    // again in between.
    _tween.Kill();
}

void TaskFirstShow::OnKvEvent(TaskEvent kvEventData) {
    if (kvEventData.Event != TaskEvents::OnTaskSet || _firstShown) return;
    // Until the tutorial is done, its own task comes first and is not the one to announce.
    if (engine::Prefs::GetInt(kTaskTutorialKey) == 0 && ++_showCount < 2) return;
    // With the tutorial flag at 0, the first assignment raises _showCount to 1 and returns, and
    // the second raises it to 2 and gets here. With the flag at 1, the count is not touched and
    // the first assignment is shown.
    _firstShown = true;
    if (instructionsText) instructionsText->SetText(kvEventData.TaskDataForSet.instructions);
    if (barParent) barParent->SetActive(true);
    _tween = engine::Tween::DelayedCall(this, disableDelay, [this] { gameObject()->SetActive(false); });
}

HC_REGISTER_TYPE(TaskFirstShow, engine::Behaviour)
