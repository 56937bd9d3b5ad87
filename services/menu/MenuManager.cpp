/*
 * On start the menu sets its music and asks the advertising and remote-config components to begin
 * their work. While enabled it listens for button events and reacts to Play alone.
 */
#include "services/menu/MenuManager.h"

#include "core/events/RegisterEvent.h"
#include "engine/log/Log.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/ads/Ads.h"
#include "services/game/GameManager.h"
#include "services/remoteconfig/RC_Manager.h"

using Korvane::Tools::Events::RegisterEvent;

void MenuManager::Reflect(engine::TypeBuilder<MenuManager>&) {}

// Throws when the registered manager is not the game's class; here that shows only once Play is
// pressed.
GameManager* MenuManager::Manager() {
    return GameManager::Get();
}

void MenuManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void MenuManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void MenuManager::OnStart() {
    KvSoundManagerEvent::ChangeBgMusic(KvClipsContainer::MenuMusic());
    // A missing advertising component is passed over silently, while a missing remote-config one
    // is logged; neither stops the menu.
    if (Ads::ins) Ads::ins->InitializeRewardedAds();
    if (RC_Manager::Instence)
        RC_Manager::Instence->FetchAndFeedData();
    else
        engine::Log::Error("MenuManager: no remote-config component runs; the first scene must hold one");
}

void MenuManager::OnKvEvent(KvUIButtonEvent kvEventData) {
    // The event carries the button itself, and the cast gives null for any other kind, so those
    // presses are ignored.
    if (dynamic_cast<PlayButton*>(kvEventData.ButtonType.get())) Manager()->LoadDressup();
}

HC_REGISTER_TYPE(PlayButton, KvUIButton)
HC_REGISTER_TYPE(MenuManager, engine::Behaviour)
