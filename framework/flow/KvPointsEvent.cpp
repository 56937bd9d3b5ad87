/*
 * Stores the points total in one shared event object, then raises that object to the listeners.
 */
#include "framework/flow/KvPointsEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvPointsEvent KvPointsEvent::_e;

void KvPointsEvent::UpdatePoints(int pointsToUpdate) {
    _e.Points = pointsToUpdate;
    KvEventManager::TriggerEvent(_e);
}
