/*
 * Defines the prank tasks as pairs of a detector class and a task id. TaskOf turns such a pair
 * into the answers Task needs, so a plain task has no code beyond its Reflect. TaskDrop and
 * TaskBreak add reset points for the kinds whose items must be put back, and the dart and
 * television tasks extend SetTask themselves. Counting and completion stay in Task.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/tasks/Task.h"
#include "progression/tasks/TaskItems.h"

namespace engine {
class Transform;
}
class DartBoard;

class TaskBalloonPop : public TaskOf<TaskItemBalloonPop, TaskIds::BalloonPop> {
public:
    static void Reflect(engine::TypeBuilder<TaskBalloonPop>& r);
};

// Books or pillows put back on their shelf points, to be knocked to the floor.
template <class Item, TaskIds Id>
class TaskDrop : public TaskOf<Item, Id> {
public:
    // Runs the common setup, then gives each matching detector its point and the number of the
    // ground layer.
    void SetTask(engine::Color color) override;

    // Entry k belongs to taskItems[k]. A shorter list is allowed; the items beyond it are given a
    // null point.
    std::vector<engine::Ref<engine::Transform>> resetBookPoints;
    // Turned into a layer number on each SetTask, so a changed name takes effect the next time the
    // task is set.
    std::string groundLayerName = "Ground";
};

class TaskBookDrop : public TaskDrop<TaskItemBookDrop, TaskIds::BookDrop> {
public:
    static void Reflect(engine::TypeBuilder<TaskBookDrop>& r);
};

class TaskPillowDrop : public TaskDrop<TaskItemPillowDrop, TaskIds::PillowDrop> {
public:
    static void Reflect(engine::TypeBuilder<TaskPillowDrop>& r);
};

class TaskPaintingTouch : public TaskOf<TaskItemPaintingTouch, TaskIds::PaintingTouch> {
public:
    static void Reflect(engine::TypeBuilder<TaskPaintingTouch>& r);
};

class TaskFridgeClimb : public TaskOf<TaskItemFridgeClimb, TaskIds::FridgeClimb> {
public:
    static void Reflect(engine::TypeBuilder<TaskFridgeClimb>& r);
};

// Bottles or plates put back whole at their points, to be broken.
template <class Item, TaskIds Id>
class TaskBreak : public TaskOf<Item, Id> {
public:
    void SetTask(engine::Color color) override;

    // Paired by index with taskItems, as in TaskDrop.
    std::vector<engine::Ref<engine::Transform>> resetBottlePoints;
};

class TaskBottleBreak : public TaskBreak<TaskItemBottleBreak, TaskIds::BottleBreak> {
public:
    static void Reflect(engine::TypeBuilder<TaskBottleBreak>& r);
};

class TaskPlateBreak : public TaskBreak<TaskItemPlateBreak, TaskIds::PlateBreak> {
public:
    static void Reflect(engine::TypeBuilder<TaskPlateBreak>& r);
};

class TaskDartPlay : public TaskOf<TaskItemDartPlay, TaskIds::DartPlay> {
public:
    static void Reflect(engine::TypeBuilder<TaskDartPlay>& r);
    void SetTask(engine::Color color) override;

    // Position and rotation for the dart of the same index; an empty entry leaves that dart
    // unmoved.
    std::vector<engine::Ref<engine::Transform>> resetBookPoints;
    // Optional: when set, the board is reset before the darts are put back.
    engine::Ref<DartBoard> dartBoard;
};

// Has no reset points, so setting it again leaves the items' positions to their detectors.
class TaskBasketBallPlay : public TaskOf<TaskItemBasketBallPlay, TaskIds::BasketBallPlay> {
public:
    static void Reflect(engine::TypeBuilder<TaskBasketBallPlay>& r);
};

class TaskTvChannelOn : public TaskOf<TaskItemTvChannelOn, TaskIds::TvChannelOn> {
public:
    static void Reflect(engine::TypeBuilder<TaskTvChannelOn>& r);
    void SetTask(engine::Color color) override;

    // Counted from 1.
    int targetChannelNumber = 1;
};
