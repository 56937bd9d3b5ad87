#include "world/mousecage/MouseCage.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "services/economy/PlayerPrefManager.h"
#include "world/mousecage/MouseBarrier.h"
#include "world/mousecage/MouseChaseInteractable.h"
#include "world/mousecage/MouseChaseInteractableEvent.h"
#include "world/mousecage/MouseChaseRats.h"
#include "world/mousecage/MouseTimer.h"

using Korvane::Tools::Events::RegisterEvent;

void MouseCage::Reflect(engine::TypeBuilder<MouseCage>& r) {
    r.Field("winRewardFishAmount", &MouseCage::winRewardFishAmount);
}

void MouseCage::OnEnable() { RegisterEvent::KvEventStartListening<MouseCageEvent>(this); }

void MouseCage::OnDisable() { RegisterEvent::KvEventStopListening<MouseCageEvent>(this); }

void MouseCage::OnStart() { FindParts(); }

void MouseCage::FindParts() {
    if (_found) return;
    _found = true;
    engine::SceneObject* object = gameObject();
    _mouseTimer = object->GetComponentInChildren<MouseTimer>(true);
    _mouseBarrier = object->GetComponentInChildren<MouseBarrier>();
    _mouseChaseRats = object->GetComponentInChildren<MouseChaseRats>();
    _startButton = object->GetComponentInChildren<MouseChaseInteractable>(true);
}

void MouseCage::OnKvEvent(MouseCageEvent kvEventData) {
    switch (kvEventData.Event) {
        case MouseCageEvents::Activate:
            Activate();
            break;
        case MouseCageEvents::OpenCage:
            OpenCage();
            break;
        case MouseCageEvents::CloseCage:
            CloseCage();
            break;
        case MouseCageEvents::AllRatsCaught:
            AllRatsCaught();
            break;
        case MouseCageEvents::DeActivate:
            DeActivate();
            break;
    }
}

// The start button comes and goes with the game's availability too, so the cage
// is playable whoever makes it available (its rental also shows and hides it).
void MouseCage::Activate() {
    FindParts();
    if (_mouseTimer) _mouseTimer->Activate();
    if (_startButton && !_startButton->gameObject()->activeSelf()) _startButton->gameObject()->SetActive(true);
}

void MouseCage::DeActivate() {
    FindParts();
    if (_mouseTimer) _mouseTimer->DeActivate();
    if (_startButton && !_isOpen) _startButton->gameObject()->SetActive(false);
}

void MouseCage::OpenCage() {
    FindParts();
    _isOpen = true;
    if (_mouseTimer) _mouseTimer->StartTimer();
    if (_mouseBarrier) _mouseBarrier->Open();
    if (_mouseChaseRats) _mouseChaseRats->Run();
}

void MouseCage::CloseCage() {
    FindParts();
    _isOpen = false;
    if (_mouseTimer) _mouseTimer->ResetTimer();
    if (_mouseBarrier) _mouseBarrier->Close();
    if (_mouseChaseRats) _mouseChaseRats->Stop();
    MouseChaseInteractableEvent::Reset();
}

// Pays only for a game still running: the last catch closes the cage, so a time-out after it (or a
// catch after a time-out) finds it closed and pays nothing more.
void MouseCage::AllRatsCaught() {
    if (!_isOpen) return;
    MouseCageEvent::CloseCage();
    PlayerPrefManager::SetCurrencyFish(PlayerPrefManager::CurrencyFish() + winRewardFishAmount);
}

HC_REGISTER_TYPE(MouseCage, engine::Behaviour)
