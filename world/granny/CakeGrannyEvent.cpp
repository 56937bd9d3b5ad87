/*
 * Broadcasts the steps of the cake prank through one shared static event. Each sender overwrites
 * the kind and only its own payload before triggering, so the other fields still hold what an
 * earlier send left there. A listener must therefore check Event before reading a payload.
 */
#include "world/granny/CakeGrannyEvent.h"

#include "core/events/KvEventManager.h"
#include "engine/object/Transform.h"
#include "world/granny/AiWayPoint.h"

using Korvane::Tools::Events::KvEventManager;

CakeGrannyEvent CakeGrannyEvent::_e;

void CakeGrannyEvent::ResetOnTimer() {
    _e.Event = CakeGrannyEvents::ResetOnTimer;
    KvEventManager::TriggerEvent(_e);
}

void CakeGrannyEvent::MoveGrannyToCake(engine::Transform* resetPoint, AiWayPoint* standPoint) {
    _e.Event = CakeGrannyEvents::MoveGrannyToCake;
    _e.ResetPoint = resetPoint;
    _e.StandPoint = standPoint;
    KvEventManager::TriggerEvent(_e);
}

void CakeGrannyEvent::CakeBlasted(engine::Vector3 forceDirection) {
    _e.Event = CakeGrannyEvents::CakeBlasted;
    _e.ForceDirection = forceDirection;
    KvEventManager::TriggerEvent(_e);
}

void CakeGrannyEvent::ResetCakeGranny() {
    _e.Event = CakeGrannyEvents::ResetCakeGranny;
    KvEventManager::TriggerEvent(_e);
}
