/*
 * Each load call passes its scene name to the framework's LoadScene; the three differ only in the
 * name and in whether the loading screen is a choice.
 */
#include "services/game/GameManager.h"

#include <stdexcept>

void GameManager::Reflect(engine::TypeBuilder<GameManager>& r) {
    r.Field("dressupSceneName", &GameManager::dressupSceneName);
    r.Method("LoadMenu", &GameManager::LoadMenu);
    r.Method("LoadDressup", &GameManager::LoadDressup);
    r.Method("LoadGameplay", &GameManager::LoadGameplay);
}

GameManager* GameManager::Get() {
    KvGameManager* registered = KvGameManager::Instance();
    // The cast also gives null when no manager is registered, so that case throws the same error
    // and callers never receive null.
    auto* game = dynamic_cast<GameManager*>(registered);
    if (!game) throw std::logic_error("the registered game manager is not a GameManager");
    return game;
}

void GameManager::LoadMenu(bool showLoading) {
    LoadScene(MenuSceneName(), showLoading, false, true);
}

void GameManager::LoadDressup() {
    LoadScene(dressupSceneName, true, false, true);
}

void GameManager::LoadGameplay() {
    LoadScene(GameplaySceneName(), true, false, true);
}

HC_REGISTER_TYPE(GameManager, KvGameManager)
