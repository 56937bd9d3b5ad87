#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "progression/tasks/TaskEvent.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

// The stored flag of the first-play tutorial: 1 once it was finished.
inline constexpr const char* kTaskTutorialKey = "TaskTutorialKey";

// A large banner with the first task's instructions, shown for a few seconds.
class TaskFirstShow : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<TaskEvent> {
public:
    static void Reflect(engine::TypeBuilder<TaskFirstShow>& r);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(TaskEvent kvEventData) override;

    engine::Ref<engine::SceneObject> barParent;
    engine::Ref<engine::Text> instructionsText;
    float disableDelay = 3.0f;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    int _showCount = 0;
    bool _firstShown = false;
    engine::TweenHandle _tween;
};
