/*
 * Wins the rat hunt when its set announces that the rats are all caught, by listening for one more
 * event than MgWanderGame does.
 */
#include "progression/minigames/MgRatHuntGame.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "progression/minigames/MgWanderSet.h"

using Korvane::Tools::Events::RegisterEvent;

void MgRatHuntGame::OnEnable() {
    MgWanderGame::OnEnable();
    RegisterEvent::KvEventStartListening<MgRatHuntGameEvent>(this);
}

void MgRatHuntGame::OnDisable() {
    RegisterEvent::KvEventStopListening<MgRatHuntGameEvent>(this);
    MgWanderGame::OnDisable();
}

void MgRatHuntGame::OnKvEvent(MgRatHuntGameEvent /*kvEventData*/) {
    WinGame();
}

MgWanderSet* MgRatHuntGame::FindSet() {
    // Inactive children are searched too, so the set is found even while switched off.
    return gameObject()->GetComponentInChildren<MgRats>(true);
}

HC_REGISTER_TYPE(MgRatHuntGame, MgWanderGame)
