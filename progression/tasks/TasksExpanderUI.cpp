/*
 * Grows and folds the task list, with a toggle button holding the open state and the expander
 * animating the frame's height. A click reaches the expander as a button event, and it asks the
 * button whether the list was open before that click. A newly assigned task folds the list from
 * both sides: the button resets its state and icons, and the expander shrinks the frame. The two
 * must agree, since the next click trusts the button's flag.
 */
#include "progression/tasks/TasksExpanderUI.h"

#include <algorithm>

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

using Korvane::Tools::Events::RegisterEvent;

void TaskExpandToggleButton::Reflect(engine::TypeBuilder<TaskExpandToggleButton>& r) {
    r.Field("openPanelIcon", &TaskExpandToggleButton::openPanelIcon)
        .Field("closePanelIcon", &TaskExpandToggleButton::closePanelIcon);
}

// The base wires the click record first, so the expander reads the state before it flips.
void TaskExpandToggleButton::OnEnable() {
    KvUIButton::OnEnable();
    AddListener(this, &TaskExpandToggleButton::ToggleIcons);
    RegisterEvent::KvEventStartListening<TaskEvent>(this);
}

void TaskExpandToggleButton::OnDisable() {
    RemoveListener(this, &TaskExpandToggleButton::ToggleIcons);
    KvUIButton::OnDisable();
    RegisterEvent::KvEventStopListening<TaskEvent>(this);
}

// The flag and both icons change together, so with either icon missing the flag stays as it was
// too.
void TaskExpandToggleButton::ToggleIcons() {
    if (!openPanelIcon || !closePanelIcon) return;
    _hasExpanded = !_hasExpanded;
    openPanelIcon->SetActive(!_hasExpanded);
    closePanelIcon->SetActive(_hasExpanded);
}

void TaskExpandToggleButton::OnKvEvent(TaskEvent kvEventData) {
    // The expander folds by itself on this event, so only an open button has to flip; flipping a
    // closed one would show the wrong icon over a folded list.
    if (kvEventData.Event == TaskEvents::AssignNewTask && _hasExpanded) ToggleIcons();
}

void TasksExpanderUI::Reflect(engine::TypeBuilder<TasksExpanderUI>& r) {
    r.Field("maxBarsToShow", &TasksExpanderUI::maxBarsToShow)
        .Field("expansionHeightPerBar", &TasksExpanderUI::expansionHeightPerBar)
        .Field("tasksBarsContainer", &TasksExpanderUI::tasksBarsContainer)
        .Field("expansionDuration", &TasksExpanderUI::expansionDuration);
}

void TasksExpanderUI::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    RegisterEvent::KvEventStartListening<TaskEvent>(this);
}

void TasksExpanderUI::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    RegisterEvent::KvEventStopListening<TaskEvent>(this);
}

void TasksExpanderUI::OnStart() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    // The height found at start is taken as the folded size, and both targets are worked out from
    // it rather than from the current height, so repeated toggles don't drift.
    if (_rectTransform) _defaultHeight = _rectTransform->sizeDelta().y;
}

void TasksExpanderUI::OnKvEvent(KvUIButtonEvent kvEventData) {
    if (auto* toggle = dynamic_cast<TaskExpandToggleButton*>(kvEventData.ButtonType.get()))
        ToggleExpandCollapse(toggle->HasExpanded());
}

void TasksExpanderUI::OnKvEvent(TaskEvent kvEventData) {
    // Passing true means "was open", which makes the folded height the target whatever the button
    // says.
    if (kvEventData.Event == TaskEvents::AssignNewTask) ToggleExpandCollapse(true);
}

void TasksExpanderUI::ToggleExpandCollapse(bool hasExpanded) {
    if (!_rectTransform) return;
    int shown = 0;
    if (tasksBarsContainer)
        for (engine::Transform* bar : tasksBarsContainer->children()) shown += bar->gameObject()->activeSelf() ? 1 : 0;
    // The folded height already covers one bar, hence the minus one. With three active bars and 85
    // per bar the frame grows by 170; with five active bars and a limit of three it still grows by
    // 170.
    const float target = hasExpanded ? _defaultHeight
                                     : _defaultHeight + expansionHeightPerBar * static_cast<float>(std::min(shown, maxBarsToShow) - 1);
    engine::RectTransform* rect = _rectTransform.get();
    // The lambdas hold this reference by value and test it on each use, because the frame may be
    // gone before the tween ends.
    engine::Ref<engine::RectTransform> target_rect = _rectTransform;
    engine::Tween::To<float>(
        this, [target_rect] { return target_rect ? target_rect->sizeDelta().y : 0.0f; },
        [target_rect](float h) {
            if (target_rect) target_rect->SetSizeDelta({target_rect->sizeDelta().x, h});
        },
        target, expansionDuration)
        .SetTarget(rect);
}

HC_REGISTER_TYPE(TaskExpandToggleButton, KvUIButton)
HC_REGISTER_TYPE(TasksExpanderUI, engine::Behaviour)
