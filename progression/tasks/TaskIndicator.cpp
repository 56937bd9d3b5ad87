/*
 * Pairs each item of a task with an indicator element, then switches those elements together.
 * SetupIndicators has to run first: it fills _taskItems and _hudElements index for index and
 * stores the colour, which SetIndicators applies when it shows an element.
 */
#include "progression/tasks/TaskIndicator.h"

#include "engine/indicator/IndicatorElement.h"
#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "progression/tasks/TaskItem.h"

void TaskIndicator::Reflect(engine::TypeBuilder<TaskIndicator>& r) {
    r.Field("hudElementTemplate", &TaskIndicator::hudElementTemplate);
}

// Prefers an element already on an active direct child of the item, and makes one from the
// template only when there is none. Returns null without a template or when the made object has no
// element, and callers have to allow for that.
engine::IndicatorElement* TaskIndicator::ElementFor(TaskItem& item) {
    engine::Transform* itemTransform = item.transform();
    for (engine::Transform* child : itemTransform->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        if (auto* element = child->gameObject()->GetComponent<engine::IndicatorElement>()) return element;
    }
    if (!hudElementTemplate) return nullptr;
    engine::SceneObject* made = engine::Instantiate(hudElementTemplate.get(), itemTransform);
    return made ? made->GetComponentInChildren<engine::IndicatorElement>() : nullptr;
}

void TaskIndicator::SetupIndicators(const std::vector<engine::Ref<TaskItem>>& taskItems, engine::Color color) {
    _taskItems = taskItems;
    // Sized to the items and filled with empty refs, so a missing item or element leaves a gap and
    // the indexes still match.
    _hudElements.assign(taskItems.size(), {});
    for (size_t i = 0; i < taskItems.size(); ++i) {
        if (!taskItems[i]) continue;
        _hudElements[i] = ElementFor(*taskItems[i]);
        // A reused element may still be showing from an earlier task, so each one starts hidden
        // until SetIndicators(true).
        if (_hudElements[i]) _hudElements[i]->showIndicator = false;
    }
    _color = color;
}

void TaskIndicator::SetIndicators(bool enable) {
    for (size_t i = 0; i < _hudElements.size(); ++i) {
        engine::IndicatorElement* element = _hudElements[i].get();
        // Reported items are passed over in both directions: if the second of three has reported,
        // enabling shows the first and third.
        if (!element || (_taskItems[i] && _taskItems[i]->HasUpdatedTask())) continue;
        element->showIndicator = enable;
        if (!enable) continue;
        if (element->onScreenIcon) element->onScreenIcon->color = _color;
        engine::RectTransform* pointer = element->offScreenPointer.get();
        // The off-screen pointer's tint goes to the graphic on its first child, so the order of
        // its children matters.
        if (pointer && pointer->childCount() > 0) {
            if (auto* mark = pointer->GetChild(0)->gameObject()->GetComponent<engine::Graphic>()) mark->color = _color;
        }
    }
}

HC_REGISTER_TYPE(TaskIndicator, engine::Behaviour)
