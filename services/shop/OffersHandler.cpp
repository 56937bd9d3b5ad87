/*
 * Counts menu starts in the preferences and opens at most one offer per start once the count has
 * passed the threshold. CanShowOffer both counts and answers, so an extra call can use up a visit.
 */
#include "services/shop/OffersHandler.h"

#include <algorithm>
#include <utility>

#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"

void OffersHandler::Reflect(engine::TypeBuilder<OffersHandler>& r) {
    r.Field("showAfterMenuSessions", &OffersHandler::showAfterMenuSessions);
    r.Method("ShowOffer", &OffersHandler::ShowOffer);
}

int OffersHandler::MenuOpenedCount() {
    return engine::Prefs::GetInt(MenuOpenedCountKey, 0);
}
void OffersHandler::SetMenuOpenedCount(int value) {
    engine::Prefs::SetInt(MenuOpenedCountKey, value);
}

void OffersHandler::OnStart() {
    if (CanShowOffer()) ShowOffer();
}

bool OffersHandler::CanShowOffer() {
    // With the default of 1, a stored 0 becomes 1 and the answer is no; the next start makes it 2
    // and the answer is yes, and it stays 2 from then on.
    if (showAfterMenuSessions >= MenuOpenedCount()) SetMenuOpenedCount(MenuOpenedCount() + 1);
    return showAfterMenuSessions < MenuOpenedCount();
}

// Ordered by one random number drawn per panel: a uniform shuffle.
void OffersHandler::ShowOffer() {
    std::vector<std::pair<float, OfferPanel*>> drawn;
    for (OfferPanel* panel : GetComponentsInChildren<OfferPanel>(false))
        drawn.emplace_back(engine::Random::value(), panel);
    // Compares the drawn numbers alone, so pointer values never influence the order.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    _offerPanels.clear();
    for (const auto& [key, panel] : drawn) _offerPanels.emplace_back(panel);
    for (const auto& panel : _offerPanels) {
        if (panel && panel->IsOfferAvailable()) {
            panel->Activate(true);
            return;
        }
    }
}

HC_REGISTER_TYPE(OffersHandler, engine::Behaviour)
