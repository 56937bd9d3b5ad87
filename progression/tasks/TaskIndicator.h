#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class IndicatorElement;
class Template;
}  // namespace engine

class TaskItem;

// The on-screen indicators of one task: an element over each of its items, in the task's colour.
class TaskIndicator : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<TaskIndicator>& r);

    void SetupIndicators(const std::vector<engine::Ref<TaskItem>>& taskItems, engine::Color color);
    // Shows or hides the elements of the items that have not reported yet.
    void SetIndicators(bool enable);

    const std::vector<engine::Ref<engine::IndicatorElement>>& elements() const { return _hudElements; }

    engine::Ref<engine::Template> hudElementTemplate;

private:
    engine::IndicatorElement* ElementFor(TaskItem& item);

    std::vector<engine::Ref<TaskItem>> _taskItems;
    std::vector<engine::Ref<engine::IndicatorElement>> _hudElements;
    engine::Color _color;
};
