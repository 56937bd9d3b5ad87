#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButton.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/tasks/TaskEvent.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

// The toggle under the task list: opens the list to show every bar, or folds it back.
class TaskExpandToggleButton : public KvUIButton, public Korvane::Tools::Events::IKvEventListener<TaskEvent> {
public:
    static void Reflect(engine::TypeBuilder<TaskExpandToggleButton>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(TaskEvent kvEventData) override;
    void ToggleIcons();

    bool HasExpanded() const { return _hasExpanded; }

    engine::Ref<engine::SceneObject> openPanelIcon;
    engine::Ref<engine::SceneObject> closePanelIcon;

private:
    bool _hasExpanded = false;
};

// The task list's frame, grown to show every active bar or shrunk back to one.
class TasksExpanderUI : public engine::Behaviour,
                        public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent>,
                        public Korvane::Tools::Events::IKvEventListener<TaskEvent> {
public:
    static void Reflect(engine::TypeBuilder<TasksExpanderUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;
    void OnKvEvent(TaskEvent kvEventData) override;
    // `hasExpanded` is the state before the toggle: open folds, closed opens.
    void ToggleExpandCollapse(bool hasExpanded);

    int maxBarsToShow = 3;
    float expansionHeightPerBar = 85.0f;
    engine::Ref<engine::Transform> tasksBarsContainer;
    float expansionDuration = 0.25f;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    float _defaultHeight = 0.0f;
};
