/*
 * Wins the food run when its set announces that the foods are all caught, by listening for one
 * more event than MgWanderGame does.
 */
#include "progression/minigames/MgFoodRunGame.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "progression/minigames/MgWanderSet.h"

using Korvane::Tools::Events::RegisterEvent;

void MgFoodRunGame::OnEnable() {
    MgWanderGame::OnEnable();
    RegisterEvent::KvEventStartListening<MgFoodRunGameEvent>(this);
}

void MgFoodRunGame::OnDisable() {
    RegisterEvent::KvEventStopListening<MgFoodRunGameEvent>(this);
    MgWanderGame::OnDisable();
}

void MgFoodRunGame::OnKvEvent(MgFoodRunGameEvent /*kvEventData*/) {
    WinGame();
}

MgWanderSet* MgFoodRunGame::FindSet() {
    // Inactive children are searched too, so the set is found even while switched off.
    return gameObject()->GetComponentInChildren<MgFoods>(true);
}

HC_REGISTER_TYPE(MgFoodRunGame, MgWanderGame)
