#include "world/rareitems/RareItem.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/ads/Ads.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/props/ItemPhysics.h"
#include "world/props/Pickable.h"
#include "world/rareitems/RareItemGlow.h"
#include "world/rareitems/RareItemPickableEvent.h"
#include "world/rareitems/RareItemsManagerEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void RareItem::Reflect(engine::TypeBuilder<RareItem>& r) {
    r.Field("item", &RareItem::item)
        .Field("itemPath", &RareItem::itemPath)
        .Field("meshContainer", &RareItem::meshContainer)
        .Field("itemDisableDelay", &RareItem::itemDisableDelay)
        .Field("glowEffect", &RareItem::glowEffect)
        .Field("hasDurationTimer", &RareItem::hasDurationTimer)
        .Field("availabilityDuration", &RareItem::availabilityDuration)
        .Field("showOnCanvas", &RareItem::showOnCanvas)
        .Field("timerTextContainer", &RareItem::timerTextContainer)
        .Field("timerText", &RareItem::timerText)
        .Field("timerTextPrefix", &RareItem::timerTextPrefix);
}

void RareItem::ResolveItem() {
    if (_resolved) return;
    _resolved = true;
    if (item || itemPath.empty()) return;
    if (engine::SceneObject* found = engine::SceneObject::Find(itemPath)) item = found->GetComponent<Interactable>();
}

engine::SceneObject* RareItem::RealItemObject() const {
    return item ? item->gameObject() : nullptr;
}

void RareItem::OnStart() {
    Interactable::OnStart();
    ResolveItem();
    if (!item) {
        // An optional real item that is not in this scene: nothing to rent here, and no fault.
        engine::Log::Info("Rare item '" + gameObject()->name() + "': no real item" +
                          (itemPath.empty() ? std::string() : " at '" + itemPath + "'") + "; skipped");
        gameObject()->SetActive(false);
        return;
    }
    engine::Ref<RareItem> self(this);
    _disableCall = engine::Tween::DelayedCall(this, itemDisableDelay, [self] {
        // A rental that came first keeps its item.
        if (self && !self->_rented) {
            if (engine::SceneObject* real = self->RealItemObject()) real->SetActive(false);
        }
    });
    ShowWorldTimer(false);
    _oldParent = transform()->parent();
    if (_oldParent) transform()->SetParent(_oldParent->parent(), true);
}

// The hover and the collider stay as they are: only a granted reward changes the item.
void RareItem::OnInteract() {
    if (!Ads::ins) return;
    engine::Ref<RareItem> self(this);
    // The video may end after the scene is gone: the item is held weakly.
    Ads::ins->ShowRVideo(
        [self] {
            if (self) self->UnlockItem();
        },
        [] {});
}

void RareItem::UnlockItem() {
    if (!item) return;
    OnUnHover();
    SetInteractCol(false);
    if (!_claimedFirst) OnFirstClaim();
    _rented = true;
    _disableCall.Kill();
    StartCountdown();
    ShowRented(true);
    RareItemsManagerEvent::ActivateItem(this);
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::ClickAdButton());
}

void RareItem::OnFirstClaim() {
    _claimedFirst = true;
    if (_oldParent) transform()->SetParent(_oldParent.get(), true);
    if (glowEffect) glowEffect->gameObject()->SetActive(false);
}

void RareItem::StartCountdown() {
    if (!hasDurationTimer) return;
    _tween.Kill();
    _timerValue = availabilityDuration;
    WriteTimer();
    engine::Ref<RareItem> self(this);
    _tween = engine::Tween::To<float>(
                 this, [self] { return self ? self->_timerValue : 0.0f; },
                 [self](float v) {
                     if (!self) return;
                     self->_timerValue = v;
                     self->WriteTimer();
                 },
                 0.0f, availabilityDuration)
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([self] {
                     if (!self) return;
                     self->_timerValue = 0.0f;
                     self->WriteTimer();
                     self->ResetItem();
                 });
}

void RareItem::WriteTimer() {
    if (ShowOnCanvas() || !timerText) return;
    timerText->SetText(timerTextPrefix + KvUtilities::ToTimerString(_timerValue));
}

void RareItem::ShowWorldTimer(bool show) {
    if (timerTextContainer) timerTextContainer->SetActive(show && !ShowOnCanvas());
}

void RareItem::ShowRented(bool rented) {
    if (engine::SceneObject* real = RealItemObject()) real->SetActive(rented);
    if (meshContainer) meshContainer->SetActive(!rented);
    ShowWorldTimer(rented);
}

void RareItem::ResetItem() {
    _tween.Kill();
    _timerValue = 0.0f;
    _rented = false;
    ShowRented(false);
    SetInteractCol(true);
    RareItemsManagerEvent::DeactivateItem(this);
}

// --- the carriable prop ---------------------------------------------------------------------------

void RareItemPickable::Reflect(engine::TypeBuilder<RareItemPickable>& /*r*/) {}

void RareItemPickable::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
}

void RareItemPickable::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
}

Pickable* RareItemPickable::RealPickable() const {
    return dynamic_cast<Pickable*>(item.get());
}

// The real item's physics first (it is what moves), then the search around this object.
void RareItemPickable::FindItemPhysics() {
    if (Pickable* pickable = RealPickable()) {
        if (auto* physics = dynamic_cast<::ItemPhysics*>(pickable->itemPhysics())) _itemPhysics = physics;
        if (!_itemPhysics) KvUtilities::TryGetComponent(pickable->transform(), _itemPhysics);
    }
    if (!_itemPhysics) KvUtilities::TryGetComponent(transform(), _itemPhysics);
}

void RareItemPickable::OnStart() {
    RareItem::OnStart();
    if (item) FindItemPhysics();
}

void RareItemPickable::OnFirstClaim() {
    RareItem::OnFirstClaim();
    if (!_itemPhysics && item) FindItemPhysics();
    if (_itemPhysics) _itemPhysics->SetPhysics(true);
}

// Holding is tracked for every rented carriable item, whichever way its countdown shows; only the HUD
// countdown hears about it.
void RareItemPickable::OnKvEvent(PlayerInteractionsEvent kvEventData) {
    Pickable* real = RealPickable();
    if (!real || kvEventData.Pickable.get() != real) return;
    switch (kvEventData.Event) {
        case PlayerInteractionsEvents::PickStart:
            _pickable = real;
            if (ShowOnCanvas()) RareItemPickableEvent::SetRareItemPickable(this);
            break;
        case PlayerInteractionsEvents::Drop:
        case PlayerInteractionsEvents::Throw:
            if (!_pickable) break;
            _pickable = nullptr;
            if (IsRented() && hasDurationTimer && TimerValue() <= 0.0f) ResetItem();
            if (ShowOnCanvas()) RareItemPickableEvent::ResetRareItemPickable();
            break;
        default:
            break;
    }
}

// A rental that ends in the cat's mouth drops the item first: the drop record frees the cat's paw and
// brings the held-item look back (this item no longer counts it as held, so it does not hear its own
// drop as a let-go), then the item goes away where it fell.
void RareItemPickable::ResetItem() {
    if (_pickable) {
        engine::Ref<Pickable> held = _pickable;
        _pickable = nullptr;
        held->Drop(nullptr);
        PlayerInteractionsEvent::Drop();
        if (ShowOnCanvas()) RareItemPickableEvent::ResetRareItemPickable();
    }
    RareItem::ResetItem();
}

// --- the cake ---------------------------------------------------------------------------------------

void CakeRareItem::Reflect(engine::TypeBuilder<CakeRareItem>& /*r*/) {}

void CakeRareItem::OnEnable() {
    RegisterEvent::KvEventStartListening<CakeRareItemEvent>(this);
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
}

void CakeRareItem::OnDisable() {
    RegisterEvent::KvEventStopListening<CakeRareItemEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
}

void CakeRareItem::UnlockItem() {
    _prankRunning = false;
    _resetPending = false;
    RareItem::UnlockItem();
}

// The cat lighting the rented cake starts its prank; the cake says when it is back.
void CakeRareItem::OnKvEvent(PlayerInteractionsEvent kvEventData) {
    if (kvEventData.Event != PlayerInteractionsEvents::Interact || !item) return;
    if (IsRented() && kvEventData.Interactable.get() == item.get()) _prankRunning = true;
}

void CakeRareItem::OnKvEvent(CakeRareItemEvent kvEventData) {
    if (!item || kvEventData.Item.get() != item.get()) return;
    _prankRunning = false;
    _resetPending = false;
    if (IsRented()) RareItem::ResetItem();
}

// Hiding the cake mid-prank would leave the prank stuck: the end waits for the cake to come back.
void CakeRareItem::ResetItem() {
    if (_prankRunning) {
        _resetPending = true;
        return;
    }
    RareItem::ResetItem();
}

// --- the mouse cage ---------------------------------------------------------------------------------

void MouseChaseRareItem::Reflect(engine::TypeBuilder<MouseChaseRareItem>& /*r*/) {}

void MouseChaseRareItem::OnEnable() {
    RegisterEvent::KvEventStartListening<MouseCageEvent>(this);
}

void MouseChaseRareItem::OnDisable() {
    RegisterEvent::KvEventStopListening<MouseCageEvent>(this);
}

void MouseChaseRareItem::UnlockItem() {
    if (!item) return;
    RareItem::UnlockItem();
    MouseCageEvent::Activate();
}

void MouseChaseRareItem::OnKvEvent(MouseCageEvent kvEventData) {
    switch (kvEventData.Event) {
        case MouseCageEvents::CloseCage:
            _canReset = true;
            if (IsRented() && TimerValue() <= 0.0f) ResetItem();
            break;
        case MouseCageEvents::OpenCage:
            _canReset = false;
            break;
        default:
            break;
    }
}

void MouseChaseRareItem::ResetItem() {
    ShowWorldTimer(false);
    if (!_canReset) return;
    RareItem::ResetItem();
    MouseCageEvent::DeActivate();
}

HC_REGISTER_TYPE(RareItem, Interactable)
HC_REGISTER_TYPE(RareItemPickable, RareItem)
HC_REGISTER_TYPE(CakeRareItem, RareItem)
HC_REGISTER_TYPE(MouseChaseRareItem, RareItem)
