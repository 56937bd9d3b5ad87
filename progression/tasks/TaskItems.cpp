/*
 * Turns physics contacts, switch-offs and television events into reports to a task. SetItem binds
 * the task and clears the reported flag; the types with a SetData (breakables, drops, television)
 * are armed there, the others in SetItem. After that an engine or bus callback checks the type's
 * own condition and ends in TaskItem::UpdateTask, which drops repeats. ResetItem stands a detector
 * down until the next assignment.
 */
#include "progression/tasks/TaskItems.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/indicator/IndicatorElement.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "world/player/PlayerMovement.h"
#include "world/props/BasketBall.h"
#include "world/props/BasketBallHoop.h"
#include "world/props/Breakable.h"
#include "world/props/DartBoard.h"

using Korvane::Tools::Events::RegisterEvent;

namespace {
// The cat is whatever carries its movement, on the touching object or above it.
bool IsPlayer(const engine::SceneObject* obj) {
    return obj && (obj->GetComponent<PlayerMovement>() || obj->GetComponentInParent<PlayerMovement>());
}

// A null target leaves the item where it is.
void PlaceAt(engine::Transform& item, const engine::Transform* target) {
    if (!target) return;
    item.SetPosition(target->position());
    item.SetRotation(target->rotation());
}
}  // namespace

// --- switched off ---------------------------------------------------------------------------

void TaskItemSwitchOff::Reflect(engine::TypeBuilder<TaskItemSwitchOff>& /*r*/) {}

void TaskItemSwitchOff::OnDisable() {
    engine::Scene* scene = gameObject()->scene();
    if (_isQuitting || !scene || !scene->isLoaded()) return;
    // The base class lets one report through, so switching the object off again counts for nothing
    // until the next SetItem.
    UpdateTask();
}

void TaskItemSwitchOff::OnQuit() { _isQuitting = true; }

void TaskItemSwitchOff::ResetItem() { SetEnabled(false); }

// Undoes two separate states: the object switched off by the pop or break, and the component
// disabled by ResetItem. Either one left in place would keep the detector from working.
void TaskItemSwitchOff::Rearm() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    SetEnabled(true);
}

void TaskItemBalloonPop::Reflect(engine::TypeBuilder<TaskItemBalloonPop>& /*r*/) {}

void TaskItemBalloonPop::SetItem(Task* task) {
    TaskItem::SetItem(task);
    Rearm();
}

void TaskItemBreak::Reflect(engine::TypeBuilder<TaskItemBreak>& /*r*/) {}

// Places and re-arms, but does not clear the reported flag; that is SetItem's part, so a new
// assignment needs both calls.
void TaskItemBreak::SetData(engine::Transform* target) {
    if (!_lookedUp) {
        _breakable = GetComponent<Breakable>();
        _lookedUp = true;
    }
    PlaceAt(*transform(), target);
    // An inactive object is taken as a broken one and made whole. This has to come before Rearm,
    // which switches the object on and would make the test fail.
    if (!gameObject()->activeSelf() && _breakable) _breakable->ResetBreakable();
    Rearm();
}

void TaskItemBottleBreak::Reflect(engine::TypeBuilder<TaskItemBottleBreak>& /*r*/) {}
void TaskItemPlateBreak::Reflect(engine::TypeBuilder<TaskItemPlateBreak>& /*r*/) {}

// --- marked on screen ------------------------------------------------------------------------

void TaskItemMarked::Reflect(engine::TypeBuilder<TaskItemMarked>& /*r*/) {}

void TaskItemMarked::Arm() {
    // ResetItem clears _enabled but leaves _done, so both are set here for a fresh assignment.
    _enabled = true;
    _done = false;
}

void TaskItemMarked::DisableHudElement() {
    // The search runs once and its result is kept even when nothing was found, so the indicator
    // must already be an active direct child at the first call.
    if (!_lookedUp) {
        for (engine::Transform* child : transform()->children()) {
            if (!child->gameObject()->activeInHierarchy()) continue;
            if ((_hudElement = child->gameObject()->GetComponent<engine::IndicatorElement>())) break;
        }
        _lookedUp = true;
    }
    if (_hudElement) _hudElement->showIndicator = false;
}

// TaskIndicator::SetIndicators skips items that have reported, so it would not hide this mark
// later; the item has to hide its own.
void TaskItemMarked::Report() {
    DisableHudElement();
    TaskItem::UpdateTask();
    _done = true;
}

void TaskItemDrop::Reflect(engine::TypeBuilder<TaskItemDrop>& /*r*/) {}

void TaskItemDrop::SetData(engine::Transform* target, int layerId) {
    PlaceAt(*transform(), target);
    // A layer index compared for equality, not a bit mask: 8 matches objects on layer 8 and no
    // others.
    _groundLayerId = layerId;
    Arm();
}

void TaskItemDrop::OnCollisionEnter(const engine::Collision& collision) {
    if (!_enabled || _done || !collision.gameObject) return;
    if (collision.gameObject->layer() == _groundLayerId) Report();
}

void TaskItemBookDrop::Reflect(engine::TypeBuilder<TaskItemBookDrop>& /*r*/) {}
void TaskItemPillowDrop::Reflect(engine::TypeBuilder<TaskItemPillowDrop>& /*r*/) {}

void TaskItemPaintingTouch::Reflect(engine::TypeBuilder<TaskItemPaintingTouch>& /*r*/) {}

void TaskItemPaintingTouch::SetItem(Task* task) {
    TaskItem::SetItem(task);
    Arm();
}

void TaskItemPaintingTouch::OnCollisionEnter(const engine::Collision& collision) {
    if (_enabled && !_done && IsPlayer(collision.gameObject.get())) Report();
}

void TaskItemDartPlay::Reflect(engine::TypeBuilder<TaskItemDartPlay>& /*r*/) {}

void TaskItemDartPlay::SetItem(Task* task) {
    TaskItem::SetItem(task);
    Arm();
}

void TaskItemDartPlay::OnCollisionEnter(const engine::Collision& collision) {
    if (!_enabled || _done) return;
    if (KvUtilities::TryGetComponent<DartBoard>(collision.transform.get())) Report();
}

void TaskItemBasketBallPlay::Reflect(engine::TypeBuilder<TaskItemBasketBallPlay>& /*r*/) {}

void TaskItemBasketBallPlay::SetItem(Task* task) {
    TaskItem::SetItem(task);
    if (!_lookedUp) {
        // Looked up once, found or not; without a ball, OnTriggerEnter ignores every contact.
        _basketBall = KvUtilities::TryGetComponent<BasketBall>(transform());
        _lookedUp = true;
    }
    Arm();
}

void TaskItemBasketBallPlay::OnTriggerEnter(engine::Collider& other) {
    if (!_enabled || _done || !_basketBall) return;
    auto* hoop = KvUtilities::TryGetComponent<BasketBallHoop>(other.transform());
    // The position is tested at the moment of entry, so touching the hoop's trigger is not enough:
    // the ball must also pass IsAboveHoop for the hoop's check point.
    if (hoop && _basketBall->IsAboveHoop(hoop->checkBallAbovePoint.get())) Report();
}

void TaskItemTvChannelOn::Reflect(engine::TypeBuilder<TaskItemTvChannelOn>& /*r*/) {}

void TaskItemTvChannelOn::OnEnable() { RegisterEvent::KvEventStartListening<TvScreenEvent>(this); }

// Listening follows the component's enabled state, not the assignment: after ResetItem events
// still arrive, and OnKvEvent drops them because _enabled is false.
void TaskItemTvChannelOn::OnDisable() { RegisterEvent::KvEventStopListening<TvScreenEvent>(this); }

void TaskItemTvChannelOn::SetData(int targetChannelNumber) {
    Arm();
    _targetChannelNumber = targetChannelNumber;
    // Sent last, so that any channel event it leads to is compared with the new target and not the
    // previous one.
    TvScreenEvent::SetPowerOff();
}

void TaskItemTvChannelOn::OnKvEvent(TvScreenEvent kvEventData) {
    if (kvEventData.Event != TvScreenEvents::CurrentChannelNumber || !_enabled || _done) return;
    // Converts the 1-based target to the television's count: a target of 3 is met by ChannelNumber
    // 2.
    if (kvEventData.ChannelNumber == _targetChannelNumber - 1) Report();
}

// --- the fridge ---------------------------------------------------------------------------------

void TaskItemFridgeClimb::Reflect(engine::TypeBuilder<TaskItemFridgeClimb>& /*r*/) {}

// The zone has no indicator to hide, so it derives from TaskItem directly and keeps its own
// _hasClimbed. ResetItem switches the whole object off, which is why it is switched on again here.
void TaskItemFridgeClimb::SetItem(Task* task) {
    TaskItem::SetItem(task);
    _hasClimbed = false;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void TaskItemFridgeClimb::ResetItem() { gameObject()->SetActive(false); }

void TaskItemFridgeClimb::OnTriggerEnter(engine::Collider& other) {
    engine::RigidBody* body = other.attachedRigidbody();
    // Goes through the rigid body because the touching collider may sit on a child of the cat.
    // Colliders without a body are ignored, and the movement must be on the body's own object.
    if (_hasClimbed || !body || !body->gameObject()->GetComponent<PlayerMovement>()) return;
    FridgeClimbed();
}

void TaskItemFridgeClimb::FridgeClimbed() {
    TaskItem::UpdateTask();
    _hasClimbed = true;
}

// Each type is registered with its direct base, and a base comes before the types derived from it.
HC_REGISTER_TYPE(TaskItemSwitchOff, TaskItem)
HC_REGISTER_TYPE(TaskItemBalloonPop, TaskItemSwitchOff)
HC_REGISTER_TYPE(TaskItemBreak, TaskItemSwitchOff)
HC_REGISTER_TYPE(TaskItemBottleBreak, TaskItemBreak)
HC_REGISTER_TYPE(TaskItemPlateBreak, TaskItemBreak)
HC_REGISTER_TYPE(TaskItemMarked, TaskItem)
HC_REGISTER_TYPE(TaskItemDrop, TaskItemMarked)
HC_REGISTER_TYPE(TaskItemBookDrop, TaskItemDrop)
HC_REGISTER_TYPE(TaskItemPillowDrop, TaskItemDrop)
HC_REGISTER_TYPE(TaskItemPaintingTouch, TaskItemMarked)
HC_REGISTER_TYPE(TaskItemFridgeClimb, TaskItem)
HC_REGISTER_TYPE(TaskItemDartPlay, TaskItemMarked)
HC_REGISTER_TYPE(TaskItemBasketBallPlay, TaskItemMarked)
HC_REGISTER_TYPE(TaskItemTvChannelOn, TaskItemMarked)
