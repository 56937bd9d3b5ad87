/*
 * Turns growth of the stored progress into whole levels and stores both.
 */
#include "progression/LevelProgress.h"

#include <cmath>

#include "services/economy/PlayerPrefManager.h"

int LevelProgress::LevelsBetween(float from, float to) {
    // Floors are compared, not the difference: 1.75 to 3.25 gives 3 - 1 = 2, and 1.9 to 2.1 gives
    // 1 despite the small step.
    const int gained = static_cast<int>(std::floor(to)) - static_cast<int>(std::floor(from));
    return gained > 0 ? gained : 0;
}

int LevelProgress::Add(float amount) {
    const float before = PlayerPrefManager::LevelProgress();
    const float after = before + amount;
    PlayerPrefManager::SetLevelProgress(after);
    const int gained = LevelsBetween(before, after);
    if (gained > 0) PlayerPrefManager::SetLevel(PlayerPrefManager::Level() + gained);
    return gained;
}
