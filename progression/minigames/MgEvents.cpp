/*
 * Broadcasts the mini-games' catch and completion events through KvEventManager. Catches go from a
 * target's trigger to the set that counts them, and once its count is full the set announces the
 * completion that the game answers with a win.
 */
#include "progression/minigames/MgEvents.h"

#include "core/events/KvEventManager.h"
#include "progression/minigames/MgWanderer.h"

using Korvane::Tools::Events::KvEventManager;

void MgFoodsEvent::FoodDetected(MgFood* food) {
    KvEventManager::TriggerEvent(MgFoodsEvent{food});
}

void MgRatsEvent::RatDetected(MgRat* rat) {
    KvEventManager::TriggerEvent(MgRatsEvent{rat});
}

void MgRingsEvent::RingDetected() {
    KvEventManager::TriggerEvent(MgRingsEvent{});
}

void MgFoodRunGameEvent::AllFoodsCollected() {
    KvEventManager::TriggerEvent(MgFoodRunGameEvent{});
}

void MgRatHuntGameEvent::AllRatsCollected() {
    KvEventManager::TriggerEvent(MgRatHuntGameEvent{});
}

void MgSkyRingGameEvent::AllRingsCollected() {
    KvEventManager::TriggerEvent(MgSkyRingGameEvent{});
}
