/*
 * Carries a knock-out through from the first PlayerSleepEvent to its end. The event is stored,
 * movement and look are switched off, and a delayed call reaches EndSleep, which acts on the
 * stored choices. _hasSlept and _ended record how far this has got, so a cut-off delay can be
 * restarted but a finished one cannot.
 */
#include "world/player/PlayerSleep.h"

#include "core/events/KvEventManager.h"
#include "core/events/RegisterEvent.h"
#include "engine/object/Objects.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "services/ads/Ads.h"
#include "services/game/GameManager.h"
#include "world/player/PlayerCameraLookEvent.h"
#include "world/player/PlayerMovementEvent.h"

using Korvane::Tools::Events::KvEventManager;
using Korvane::Tools::Events::RegisterEvent;

PlayerSleepUIEvent PlayerSleepUIEvent::_e;

void PlayerSleepUIEvent::ShowReviveButton() {
    KvEventManager::TriggerEvent(_e);
}

void PlayerSleep::Reflect(engine::TypeBuilder<PlayerSleep>& r) {
    r.Field("getHitEffect", &PlayerSleep::getHitEffect);
    r.Field("spawnPoint", &PlayerSleep::spawnPoint);
    r.Field("sleepEndDelay", &PlayerSleep::sleepEndDelay);
}

GameManager* PlayerSleep::Manager() {
    return GameManager::Get();
}

// A cat put back while asleep gets its end of sleep again: otherwise it would stay without control
// and nothing would ever load.
void PlayerSleep::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerSleepEvent>(this);
    // A finished sleep or a delay still running is left alone, so no second end is queued. The
    // restarted delay runs its full length again.
    if (_hasSlept && !_ended && !_tween.IsActive()) ScheduleEnd();
}

// A cat put away while asleep must not load anything.
void PlayerSleep::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerSleepEvent>(this);
    _tween.Kill();
}

void PlayerSleep::OnKvEvent(PlayerSleepEvent kvEventData) {
    // Nothing in the class clears this flag, so later knock-outs cannot replace the stored event
    // or restart the delay.
    if (_hasSlept) return;
    _hasSlept = true;
    // Copied because EndSleep reads the scene and the revive choice only after the delay.
    _sleep = kvEventData;
    if (kvEventData.PlayGetHitEffect && getHitEffect)
        engine::Instantiate(getHitEffect.get(), spawnPoint.get());
    PlayerMovementEvent::SetControllable(false);
    PlayerCameraLookEvent::SetControllable(false);
    ScheduleEnd();
}

void PlayerSleep::ScheduleEnd() {
    _tween = engine::Tween::DelayedCall(this, sleepEndDelay, [this] { EndSleep(); });
}

void PlayerSleep::EndSleep() {
    // Set ahead of the early returns, so whichever way the sleep ends, OnEnable does not schedule
    // it again.
    _ended = true;
    if (_sleep.ShowReviveButton) {
        PlayerSleepUIEvent::ShowReviveButton();
        return;
    }
    GameManager* manager = Manager();
    if (!manager) return;
    manager->LoadScene(_sleep.SceneToLoad, _sleep.FromLoading, false, true);
    // Reached only after a load has been requested; the revive offer returns earlier and shows no
    // ad here.
    if (Ads::ins) Ads::ins->ShowInterstitial();
}

HC_REGISTER_TYPE(PlayerSleep, engine::Behaviour)
