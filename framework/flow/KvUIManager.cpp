/*
 * Switches the main menu and leaderboard panels on or off, the menu by its flag alone and the
 * leaderboard only after the game manager and network checks have passed.
 */
#include "framework/flow/KvUIManager.h"

#include "engine/platform/Platform.h"
#include "framework/flow/KvGameManager.h"

void KvUIManager::Reflect(engine::TypeBuilder<KvUIManager>& r) {
    r.Field("mainMenu", &KvUIManager::mainMenu).Field("leaderBoard", &KvUIManager::leaderBoard);
}

void KvUIManager::EnableMainMenu(bool state) {
    if (!mainMenu) return;
    if (state) {
        mainMenu->EnablePanel();
    } else {
        mainMenu->DisablePanel();
    }
}

void KvUIManager::EnableLeaderboard(bool state) {
    if (!leaderBoard) return;
    KvGameManager* manager = KvGameManager::Instance();
    if (!manager || !manager->HasLeaderboard()) return;
    if (engine::Platform::internetReachability() == engine::NetworkReachability::NotReachable) return;
    if (state) {
        leaderBoard->EnablePanel();
    } else {
        leaderBoard->DisablePanel();
    }
}

// KvMainMenu adds no members to KvUIPanel, so it is registered without a Reflect of its own.
HC_REGISTER_TYPE(KvMainMenu, KvUIPanel)
HC_REGISTER_TYPE(KvUIManager, KvBehaviour)
