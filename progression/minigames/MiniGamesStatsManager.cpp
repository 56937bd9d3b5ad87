/*
 * Keeps one list of rank icons reachable through a static handle, so callers need no manager of
 * their own.
 */
#include "progression/minigames/MiniGamesStatsManager.h"

#include "engine/ui/Sprite.h"

void MiniGamesStatsManager::Reflect(engine::TypeBuilder<MiniGamesStatsManager>& r) {
    r.Field("rankIcons", &MiniGamesStatsManager::rankIcons);
}

void MiniGamesStatsManager::OnCreate() {
    if (!_instance) _instance = this;
}

void MiniGamesStatsManager::OnDestroy() {
    // A second manager that never took the handle must not clear the first one's.
    if (_instance.get() == this) _instance.Reset();
}

engine::Sprite* MiniGamesStatsManager::GetRankIcon(int id) {
    if (!_instance || id < 0) return nullptr;
    const auto& icons = _instance->rankIcons;
    // With three icons, ids 0 to 2 pass and 3 gives null.
    if (static_cast<size_t>(id) >= icons.size()) return nullptr;
    return icons[static_cast<size_t>(id)].get();
}

HC_REGISTER_TYPE(MiniGamesStatsManager, engine::Behaviour)
