#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/shop/OfferPanel.h"

// Counts menu visits and, from the visit after `showAfterMenuSessions` on, opens one available offer
// panel under it, chosen at random.
class OffersHandler : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<OffersHandler>& r);

    static constexpr const char* MenuOpenedCountKey = "MenuOpenedCountKey";
    static int MenuOpenedCount();
    static void SetMenuOpenedCount(int value);

    void OnStart() override;

    // The stored count grows only up to one past `showAfterMenuSessions`.
    bool CanShowOffer();
    void ShowOffer();

    int showAfterMenuSessions = 1;

private:
    std::vector<engine::Ref<OfferPanel>> _offerPanels;
};
