#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "world/rareitems/RareItemsManagerEvent.h"

namespace engine {
class Transform;
}
class RareItemData;

// The offers: at random intervals (15 to 39 s of real time) a panel offers one catalogue item that is
// not rented now. Other panels pause the offer timer while they are up; an offer that falls due while
// another panel holds game time still waits until that panel lets go.
class RareItemsManager : public engine::Behaviour,
                         public Korvane::Tools::Events::IKvEventListener<RareItemsManagerEvent>,
                         public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<RareItemsManager>& r);

    // Whether offers pop up in this run (on by default). Scripted runs that walk the house (the demo,
    // the tests) switch them off unless they are about the offers: a due offer then only restarts the
    // timer. Renting at a display object works either way.
    static bool OffersAllowed() { return _offersAllowed; }
    static void SetOffersAllowed(bool allowed) { _offersAllowed = allowed; }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(RareItemsManagerEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    // Draws a delay and (re)starts the offer timer.
    void ScheduleOffer();
    // The timer's end: offers one item that is not rented, when there is one.
    void MakeOffer();
    engine::Vector3 ClaimPosition() const;

    const std::vector<engine::Ref<RareItemData>>& Catalogue() const { return _rareItemsData; }
    RareItemData* ShownItemData() const { return _shownItemData.get(); }
    bool NoInActiveItemFound() const { return _noInActiveItemFound; }
    // The offer timer: running, paused, or none (an offer is up, or nothing is left to offer).
    bool TimerActive() const { return _tween.IsActive(); }
    bool TimerRunning() const { return _tween.IsPlaying(); }
    // Seconds until the next offer, while a timer exists.
    float TimeToOffer() const;
    float LastDelay() const { return _lastDelay; }

    // x: smallest delay, y: one past the largest (whole seconds).
    engine::Vector2 appearItemRange{15, 40};
    float appearInFrontOfPlayerYOffset = 0.85f;
    float appearInFrontOfPlayerZOffset = 1.45f;

private:
    void SetPanelPause(bool paused);
    void SetGamePause(bool paused);
    void ApplyPause();
    void FindCatalogue();

    static inline bool _offersAllowed = true;

    std::vector<engine::Ref<RareItemData>> _rareItemsData;
    engine::Ref<engine::Transform> _playerTransform;
    engine::Ref<RareItemData> _shownItemData;
    engine::TweenHandle _tween;
    bool _noInActiveItemFound = false;
    bool _catalogueFound = false;
    // Held by the panels that pause offers (task complete, mini-games) and by the pause panel.
    bool _panelPaused = false;
    bool _gamePaused = false;
    float _lastDelay = 0.0f;
};
