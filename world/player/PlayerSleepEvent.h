#pragma once

#include <string>

// Ends the cat's time in the house: it falls asleep and, after a delay, a scene loads (or the revive
// button is offered).
struct PlayerSleepEvent {
    bool PlayGetHitEffect = false;
    bool ShowReviveButton = false;
    std::string SceneToLoad;
    bool FromLoading = false;

    static void Sleep(bool playGetHitEffect, bool showReviveButton, std::string sceneToLoad,
                      bool fromLoading);

private:
    static PlayerSleepEvent _e;
};
