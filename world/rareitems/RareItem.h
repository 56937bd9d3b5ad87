#pragma once

#include <string>

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/props/Interactable.h"
#include "world/rareitems/CakeRareItemEvent.h"
#include "world/rareitems/MouseCageEvent.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class ItemPhysics;
class Pickable;
class RareItemGlow;

// A special prop the cat rents for a while with a rewarded video. The component sits on the display
// object (a mesh with a glow) that stands in for the real item, which stays hidden until rented.
// The real item is `item`, or, when that is unset, the Interactable found at `itemPath` on the first
// frame: a real item that is not in the scene is skipped (the display object goes away and the
// catalogue never offers it).
class RareItem : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<RareItem>& r);

    void OnStart() override;
    void OnInteract() override;

    // The rewarded video's reward: the real item comes in its place and the rent countdown starts.
    virtual void UnlockItem();

    // Seconds of rent left; 0 when not rented or when the rental is not timed.
    float TimerValue() const { return _timerValue; }
    bool IsRented() const { return _rented; }
    bool ClaimedFirst() const { return _claimedFirst; }
    // The real item, once resolved (the first frame); none when it is missing.
    Interactable* RealItem() const { return item.get(); }
    bool HasRealItem() const { return static_cast<bool>(item); }
    bool ShowOnCanvas() const { return hasDurationTimer && showOnCanvas; }
    bool ShowTimerVars() const { return hasDurationTimer && !showOnCanvas; }

    engine::Ref<Interactable> item;
    std::string itemPath;
    engine::Ref<engine::SceneObject> meshContainer;
    float itemDisableDelay = 0.5f;
    engine::Ref<RareItemGlow> glowEffect;
    bool hasDurationTimer = true;
    float availabilityDuration = 300.0f;
    bool showOnCanvas = false;
    engine::Ref<engine::SceneObject> timerTextContainer;
    engine::Ref<engine::Text> timerText;
    std::string timerTextPrefix;

protected:
    RareItem() = default;

    virtual void OnFirstClaim();
    virtual void ResetItem();
    // The rented look (true) or the waiting look (false) of the real item, display mesh and world countdown.
    void ShowRented(bool rented);
    void ShowWorldTimer(bool show);
    engine::SceneObject* RealItemObject() const;

    float _timerValue = 0.0f;

private:
    void ResolveItem();
    void StartCountdown();
    void WriteTimer();

    engine::Ref<engine::Transform> _oldParent;
    engine::TweenHandle _tween;
    engine::TweenHandle _disableCall;
    bool _claimedFirst = false;
    bool _rented = false;
    bool _resolved = false;
};

// The real item is a carriable prop. A rental that ends while the cat holds it ends when it is let go;
// one that ends in the cat's mouth is first dropped, so the item is never hidden in the mouth.
class RareItemPickable : public RareItem, public Korvane::Tools::Events::IKvEventListener<PlayerInteractionsEvent> {
public:
    static void Reflect(engine::TypeBuilder<RareItemPickable>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(PlayerInteractionsEvent kvEventData) override;

    // The real item's physics (the object that moves), found on the first frame.
    ::ItemPhysics* ItemPhysics() const { return _itemPhysics.get(); }
    bool Held() const { return static_cast<bool>(_pickable); }

protected:
    void OnFirstClaim() override;
    void ResetItem() override;

private:
    Pickable* RealPickable() const;
    void FindItemPhysics();

    engine::Ref<Pickable> _pickable;
    engine::Ref<::ItemPhysics> _itemPhysics;
};

// The real item is the birthday cake. The rental ends at once when the cake comes back after its
// prank; a countdown that runs out while the prank runs waits for the cake to come back.
class CakeRareItem : public RareItem,
                     public Korvane::Tools::Events::IKvEventListener<CakeRareItemEvent>,
                     public Korvane::Tools::Events::IKvEventListener<PlayerInteractionsEvent> {
public:
    static void Reflect(engine::TypeBuilder<CakeRareItem>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(CakeRareItemEvent kvEventData) override;
    void OnKvEvent(PlayerInteractionsEvent kvEventData) override;

    bool PrankRunning() const { return _prankRunning; }
    bool ResetPending() const { return _resetPending; }

    void UnlockItem() override;

protected:
    void ResetItem() override;

private:
    bool _prankRunning = false;
    bool _resetPending = false;
};

// The real item is the mouse cage's start button. The cage game is made available when rented; a
// rental that ends while a game runs in the cage ends when the cage closes.
class MouseChaseRareItem : public RareItem, public Korvane::Tools::Events::IKvEventListener<MouseCageEvent> {
public:
    static void Reflect(engine::TypeBuilder<MouseChaseRareItem>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(MouseCageEvent kvEventData) override;
    void UnlockItem() override;

    bool CanReset() const { return _canReset; }

protected:
    void ResetItem() override;

private:
    bool _canReset = true;
};
