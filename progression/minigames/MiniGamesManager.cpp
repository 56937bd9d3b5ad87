/*
 * Gathers the child games once, then answers each request by activating the one whose class
 * matches.
 */
#include "progression/minigames/MiniGamesManager.h"

#include <typeindex>

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "progression/minigames/MiniGame.h"

using Korvane::Tools::Events::RegisterEvent;

void MiniGamesManager::OnEnable() {
    RegisterEvent::KvEventStartListening<MiniGamesManagerEvent>(this);
}

void MiniGamesManager::OnDisable() {
    RegisterEvent::KvEventStopListening<MiniGamesManagerEvent>(this);
}

void MiniGamesManager::OnStart() {
    Collect();
}

// A request before the first frame still finds the games.
void MiniGamesManager::Collect() {
    if (_collected) return;
    _collected = true;
    // Passing true takes in inactive children, which the games are until they are activated.
    for (MiniGame* game : gameObject()->GetComponentsInChildren<MiniGame>(true))
        _miniGames.emplace_back(game);
}

void MiniGamesManager::OnKvEvent(MiniGamesManagerEvent kvEventData) {
    Collect();
    for (auto& game : _miniGames) {
        // Compares the object's dynamic type exactly, so a game derived from the requested class
        // doesn't match. When none matches, the request has no effect.
        if (game && std::type_index(typeid(*game)) == kvEventData.GameType) {
            game->ActiveGame();
            return;
        }
    }
}

HC_REGISTER_TYPE(MiniGamesManager, engine::Behaviour)
