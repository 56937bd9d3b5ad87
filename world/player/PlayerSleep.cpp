#include "world/player/PlayerSleep.h"

#include "core/events/KvEventManager.h"
#include "core/events/RegisterEvent.h"
#include "engine/object/Objects.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "framework/flow/KvGameManager.h"
#include "services/ads/Ads.h"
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

void PlayerSleep::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerSleepEvent>(this);
}

// A cat put away while asleep must not load anything.
void PlayerSleep::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerSleepEvent>(this);
    _tween.Kill();
}

void PlayerSleep::OnKvEvent(PlayerSleepEvent kvEventData) {
    if (_hasSlept) return;
    _hasSlept = true;
    if (kvEventData.PlayGetHitEffect && getHitEffect) engine::Instantiate(getHitEffect.get(), spawnPoint.get());
    PlayerMovementEvent::SetControllable(false);
    PlayerCameraLookEvent::SetControllable(false);
    _tween = engine::Tween::DelayedCall(this, sleepEndDelay, [this, kvEventData] { EndSleep(kvEventData); });
}

void PlayerSleep::EndSleep(const PlayerSleepEvent& record) {
    if (record.ShowReviveButton) {
        PlayerSleepUIEvent::ShowReviveButton();
        return;
    }
    KvGameManager* manager = KvGameManager::Instance();
    if (!manager) return;
    manager->LoadScene(record.SceneToLoad, record.FromLoading, false, true);
    if (Ads::ins) Ads::ins->ShowInterstitial();
}

HC_REGISTER_TYPE(PlayerSleep, engine::Behaviour)
