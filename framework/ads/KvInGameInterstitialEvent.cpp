/*
 * Raises the reset by stamping one shared static event and handing it to KvEventManager.
 */
#include "framework/ads/KvInGameInterstitialEvent.h"

#include "core/events/KvEventManager.h"

KvInGameInterstitialEvent KvInGameInterstitialEvent::_e;

void KvInGameInterstitialEvent::ResetTime() {
    _e.Event = KvInGameInterstitialEvents::ResetTime;
    Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
}
