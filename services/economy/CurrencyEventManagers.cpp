#include "services/economy/CurrencyEventManagers.h"

#include <algorithm>

#include "services/economy/PlayerPrefManager.h"

void BaseCurrencyEventManager::OnCurrencyUpdate::Remove(Callback callback) {
    auto found = std::find(callbacks_.rbegin(), callbacks_.rend(), callback);
    if (found != callbacks_.rend()) callbacks_.erase(std::next(found).base());
}

void BaseCurrencyEventManager::OnCurrencyUpdate::operator()(int Amount) const {
    const std::vector<Callback> snapshot = callbacks_;
    for (const Callback& callback : snapshot) callback(Amount);
}

// The listeners take the number as the new balance, so they get the stored one rather than a
// fixed number.
void CoinCurrencyEventManager::FireCoinUpdate() {
    if (!OnCoinCurrencyUpdate.Empty()) OnCoinCurrencyUpdate(PlayerPrefManager::CurrencyCoin());
}
