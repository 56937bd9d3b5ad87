/*
 * Prepares the scene for each kind of prank task when it is set. The overrides of SetTask first
 * run Task::SetTask, which builds the detector list, and then hand those detectors their reset
 * points or target; darts are moved directly instead. Items and points are matched by index, so
 * the two lists must be kept in the same order in the scene. Kinds without an override use the
 * common setup as it is.
 */
#include "progression/tasks/PrankTasks.h"

#include "engine/object/Transform.h"
#include "engine/scene/Project.h"
#include "world/props/DartBoard.h"

namespace {
// The point paired with item k, or null when the list is shorter: with two points, item 2 gets
// null.
engine::Transform* PointAt(const std::vector<engine::Ref<engine::Transform>>& points, size_t k) {
    return k < points.size() ? points[k].get() : nullptr;
}
}  // namespace

// The body is visible in this file alone, so a new class built on TaskDrop must have it
// instantiated here or it will not link. The same holds for TaskBreak.
template <class Item, TaskIds Id>
void TaskDrop<Item, Id>::SetTask(engine::Color color) {
    // Must come first, since it rebuilds TaskItems; the loop below would otherwise reach the old
    // detectors or none. The qualified name calls the base version and not this override again.
    Task::SetTask(color);
    const int ground = engine::LayerMask::NameToLayer(groundLayerName);
    // TaskItems has the same indexes as taskItems, so k picks the right point. The cast skips
    // empty entries and detectors of another class.
    for (size_t k = 0; k < this->TaskItems.size(); ++k)
        if (auto* item = dynamic_cast<Item*>(this->TaskItems[k].get())) item->SetData(PointAt(resetBookPoints, k), ground);
}

template <class Item, TaskIds Id>
void TaskBreak<Item, Id>::SetTask(engine::Color color) {
    Task::SetTask(color);
    for (size_t k = 0; k < this->TaskItems.size(); ++k)
        if (auto* item = dynamic_cast<Item*>(this->TaskItems[k].get())) item->SetData(PointAt(resetBottlePoints, k));
}

void TaskDartPlay::SetTask(engine::Color color) {
    Task::SetTask(color);
    if (dartBoard) dartBoard->ResetBoard();
    // Walks the scene objects and not the detectors, so a dart is put back even if its detector
    // entry is empty. A dart without a point stays where it is.
    for (size_t k = 0; k < taskItems.size(); ++k) {
        engine::Transform* point = PointAt(resetBookPoints, k);
        if (!taskItems[k] || !point) continue;
        taskItems[k]->transform()->SetPosition(point->position());
        taskItems[k]->transform()->SetRotation(point->rotation());
    }
}

// Only the first item carries the target; the television reports its channel from 0.
void TaskTvChannelOn::SetTask(engine::Color color) {
    Task::SetTask(color);
    if (TaskItems.empty()) return;
    // The number is passed on as it stands, counted from 1; no conversion to the television's
    // numbering happens here.
    if (auto* tv = dynamic_cast<TaskItemTvChannelOn*>(TaskItems.front().get())) tv->SetData(targetChannelNumber);
}

void TaskBalloonPop::Reflect(engine::TypeBuilder<TaskBalloonPop>& /*r*/) {}
void TaskPaintingTouch::Reflect(engine::TypeBuilder<TaskPaintingTouch>& /*r*/) {}
void TaskFridgeClimb::Reflect(engine::TypeBuilder<TaskFridgeClimb>& /*r*/) {}
void TaskBasketBallPlay::Reflect(engine::TypeBuilder<TaskBasketBallPlay>& /*r*/) {}

// The types are registered with Task as their base, so fields held by the TaskDrop template are
// listed again by each class built on it.
void TaskBookDrop::Reflect(engine::TypeBuilder<TaskBookDrop>& r) {
    r.Field("resetBookPoints", &TaskBookDrop::resetBookPoints).Field("groundLayerName", &TaskBookDrop::groundLayerName);
}

void TaskPillowDrop::Reflect(engine::TypeBuilder<TaskPillowDrop>& r) {
    r.Field("resetBookPoints", &TaskPillowDrop::resetBookPoints).Field("groundLayerName", &TaskPillowDrop::groundLayerName);
}

void TaskBottleBreak::Reflect(engine::TypeBuilder<TaskBottleBreak>& r) {
    r.Field("resetBottlePoints", &TaskBottleBreak::resetBottlePoints);
}

void TaskPlateBreak::Reflect(engine::TypeBuilder<TaskPlateBreak>& r) {
    r.Field("resetBottlePoints", &TaskPlateBreak::resetBottlePoints);
}

void TaskDartPlay::Reflect(engine::TypeBuilder<TaskDartPlay>& r) {
    r.Field("resetBookPoints", &TaskDartPlay::resetBookPoints).Field("dartBoard", &TaskDartPlay::dartBoard);
}

void TaskTvChannelOn::Reflect(engine::TypeBuilder<TaskTvChannelOn>& r) {
    r.Field("targetChannelNumber", &TaskTvChannelOn::targetChannelNumber);
}

HC_REGISTER_TYPE(TaskBalloonPop, Task)
HC_REGISTER_TYPE(TaskBookDrop, Task)
HC_REGISTER_TYPE(TaskPillowDrop, Task)
HC_REGISTER_TYPE(TaskPaintingTouch, Task)
HC_REGISTER_TYPE(TaskFridgeClimb, Task)
HC_REGISTER_TYPE(TaskBottleBreak, Task)
HC_REGISTER_TYPE(TaskPlateBreak, Task)
HC_REGISTER_TYPE(TaskDartPlay, Task)
HC_REGISTER_TYPE(TaskBasketBallPlay, Task)
HC_REGISTER_TYPE(TaskTvChannelOn, Task)
