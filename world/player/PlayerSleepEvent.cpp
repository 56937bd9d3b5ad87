/*
 * Copies the caller's arguments into one shared static record and broadcasts it; each call
 * overwrites all four fields, so nothing carries over from an earlier sleep.
 */
#include "world/player/PlayerSleepEvent.h"

#include <utility>

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

PlayerSleepEvent PlayerSleepEvent::_e;

void PlayerSleepEvent::Sleep(bool playGetHitEffect, bool showReviveButton, std::string sceneToLoad,
                             bool fromLoading) {
    _e.PlayGetHitEffect = playGetHitEffect;
    _e.ShowReviveButton = showReviveButton;
    _e.SceneToLoad = std::move(sceneToLoad);
    _e.FromLoading = fromLoading;
    KvEventManager::TriggerEvent(_e);
}
