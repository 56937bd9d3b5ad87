/*
 * Handles the dress-up scene's navigation: while enabled it listens for button events, which
 * either switch between the start and shop objects or leave through GameManager. Dressing is
 * started after a short delay and again on each switch. The delayed call is kept in _tween so that
 * disabling the component can cancel it.
 */
#include "progression/dressup/DressupStarter.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/game/GameManager.h"

using Korvane::Tools::Events::RegisterEvent;

void DressupStarter::Reflect(engine::TypeBuilder<DressupStarter>& r) {
    r.Field("startObjects", &DressupStarter::startObjects)
        .Field("shopObjects", &DressupStarter::shopObjects)
        .Field("dressupManager", &DressupStarter::dressupManager);
}

GameManager* DressupStarter::Manager() {
    return GameManager::Get();
}

void DressupStarter::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void DressupStarter::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    // Without this, a disable within kStartDelay would leave StartDressing pending.
    _tween.Kill();
}

// The pet is the one current now; when the manager has not started yet, the one current when the
// call runs.
void DressupStarter::OnStart() {
    engine::Ref<DressUp> pet = dressupManager ? dressupManager->currentDressUp : engine::Ref<DressUp>();
    engine::Ref<DressupManager> manager = dressupManager;
    // Captures Refs, tested when the call runs, because the pet or the manager may be gone by
    // then.
    _tween = engine::Tween::DelayedCall(this, kStartDelay, [pet, manager] {
        DressUp* target = pet ? pet.get() : (manager ? manager->currentDressUp.get() : nullptr);
        if (target) target->StartDressing();
    });
    KvSoundManagerEvent::ChangeBgMusic(KvClipsContainer::MenuMusic());
}

void DressupStarter::OnKvEvent(KvUIButtonEvent kvEventData) {
    KvUIButton* button = kvEventData.ButtonType.get();
    // The button's class selects the action. dynamic_cast gives null for a different class and for
    // a null button, so unrelated presses fall through.
    if (dynamic_cast<DressupBackButton*>(button)) {
        Manager()->LoadMenu(false);
    } else if (dynamic_cast<DressupNextButton*>(button)) {
        Manager()->LoadGameplay();
    } else if (dynamic_cast<DressupButton*>(button)) {
        ShowShop(true);
    } else if (dynamic_cast<DressupCloseButton*>(button)) {
        ShowShop(false);
    }
}

void DressupStarter::ShowShop(bool shop) {
    for (const auto& object : startObjects)
        if (object) object->SetActive(!shop);
    for (const auto& object : shopObjects)
        if (object) object->SetActive(shop);
    // Restarts in both directions, after the objects have been switched.
    RestartDressing();
}

void DressupStarter::RestartDressing() {
    if (dressupManager && dressupManager->currentDressUp) dressupManager->currentDressUp->StartDressing();
}

HC_REGISTER_TYPE(DressupBackButton, OnePressButton)
HC_REGISTER_TYPE(DressupNextButton, OnePressButton)
HC_REGISTER_TYPE(DressupButton, OnePressButton)
HC_REGISTER_TYPE(DressupCloseButton, OnePressButton)
HC_REGISTER_TYPE(DressupStarter, engine::Behaviour)
