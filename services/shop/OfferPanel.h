#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"

// An offer of the menu; every enabled offer closes on a No-thanks press. The panel stays enabled and
// shows or hides its panel object.
class OfferPanel : public KvUIPanel, public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual bool IsOfferAvailable() const = 0;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;
    virtual void OnOfferBought();

    void ShowOffer() { Activate(true); }

protected:
    OfferPanel() = default;
};

// 200 fish for a rewarded video.
class OfferFishesOnAd : public OfferPanel {
public:
    static void Reflect(engine::TypeBuilder<OfferFishesOnAd>& r);

    bool IsOfferAvailable() const override { return true; }
    void OnKvEvent(KvUIButtonEvent kvEventData) override;
    void OnOfferBought() override;

    int fishesAmount = 200;
};
