#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/tasks/TaskItem.h"
#include "world/props/TvScreenEvent.h"

namespace engine {
class IndicatorElement;
class Transform;
}  // namespace engine

class BasketBall;
class Breakable;

// A detector whose item is gone when its object is switched off (a popped balloon, a shattered
// bottle or plate): that switch-off is the report, unless the game is quitting or the scene unloading.
class TaskItemSwitchOff : public TaskItem {
public:
    static void Reflect(engine::TypeBuilder<TaskItemSwitchOff>& r);

    void OnDisable() override;
    void OnQuit() override;
    void ResetItem() override;

protected:
    TaskItemSwitchOff() = default;
    // Shows the item again and re-arms the detector, whatever the last reset left.
    void Rearm();

private:
    bool _isQuitting = false;
};

class TaskItemBalloonPop : public TaskItemSwitchOff {
public:
    static void Reflect(engine::TypeBuilder<TaskItemBalloonPop>& r);
    void SetItem(Task* task) override;
};

// A bottle or a plate, put back whole at its point at every assignment.
class TaskItemBreak : public TaskItemSwitchOff {
public:
    static void Reflect(engine::TypeBuilder<TaskItemBreak>& r);
    void SetData(engine::Transform* target);

protected:
    TaskItemBreak() = default;

private:
    engine::Ref<Breakable> _breakable;
    bool _lookedUp = false;
};

class TaskItemBottleBreak : public TaskItemBreak {
public:
    static void Reflect(engine::TypeBuilder<TaskItemBottleBreak>& r);
};

class TaskItemPlateBreak : public TaskItemBreak {
public:
    static void Reflect(engine::TypeBuilder<TaskItemPlateBreak>& r);
};

// A detector that marks its item on screen: the report hides the item's indicator.
class TaskItemMarked : public TaskItem {
public:
    static void Reflect(engine::TypeBuilder<TaskItemMarked>& r);

    void ResetItem() override { _enabled = false; }
    // Hides the item's indicator and nothing else.
    void DisableHudElement();
    bool armed() const { return _enabled; }
    bool done() const { return _done; }

protected:
    TaskItemMarked() = default;
    void Arm();
    // Hide the indicator, report, and remember it.
    void Report();

    bool _enabled = false;
    bool _done = false;

private:
    engine::Ref<engine::IndicatorElement> _hudElement;
    bool _lookedUp = false;
};

// A book or a pillow, counted when it lands on the ground.
class TaskItemDrop : public TaskItemMarked {
public:
    static void Reflect(engine::TypeBuilder<TaskItemDrop>& r);

    void OnCollisionEnter(const engine::Collision& collision) override;
    void SetData(engine::Transform* target, int layerId);

protected:
    TaskItemDrop() = default;

private:
    int _groundLayerId = 0;
};

class TaskItemBookDrop : public TaskItemDrop {
public:
    static void Reflect(engine::TypeBuilder<TaskItemBookDrop>& r);
};

class TaskItemPillowDrop : public TaskItemDrop {
public:
    static void Reflect(engine::TypeBuilder<TaskItemPillowDrop>& r);
};

// The painting, counted when the cat bumps into it.
class TaskItemPaintingTouch : public TaskItemMarked {
public:
    static void Reflect(engine::TypeBuilder<TaskItemPaintingTouch>& r);
    void SetItem(Task* task) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

// The zone on top of the fridge, counted when the cat gets into it.
class TaskItemFridgeClimb : public TaskItem {
public:
    static void Reflect(engine::TypeBuilder<TaskItemFridgeClimb>& r);
    void SetItem(Task* task) override;
    void ResetItem() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void FridgeClimbed();

private:
    bool _hasClimbed = false;
};

// A dart, counted when it hits the board.
class TaskItemDartPlay : public TaskItemMarked {
public:
    static void Reflect(engine::TypeBuilder<TaskItemDartPlay>& r);
    void SetItem(Task* task) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

// The ball, counted when it drops into the hoop from above.
class TaskItemBasketBallPlay : public TaskItemMarked {
public:
    static void Reflect(engine::TypeBuilder<TaskItemBasketBallPlay>& r);
    void SetItem(Task* task) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<BasketBall> _basketBall;
    bool _lookedUp = false;
};

// The television, counted when it shows the asked channel.
class TaskItemTvChannelOn : public TaskItemMarked, public Korvane::Tools::Events::IKvEventListener<TvScreenEvent> {
public:
    static void Reflect(engine::TypeBuilder<TaskItemTvChannelOn>& r);
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(TvScreenEvent kvEventData) override;
    // `targetChannelNumber` counts from 1, as the bar says it; the television counts from 0.
    void SetData(int targetChannelNumber);

private:
    int _targetChannelNumber = 0;
};
