/*
 * Keeps a label in step with the coin balance, listening for updates only while the counter is
 * enabled.
 */
#include "services/economy/BaseCurrencyUiHandler.h"

#include <string>

#include "services/economy/CurrencyEventManagers.h"
#include "services/economy/PlayerPrefManager.h"

void BaseCurrencyUiHandler::Reflect(engine::TypeBuilder<BaseCurrencyUiHandler>& r) {
    r.Field("currencyText", &BaseCurrencyUiHandler::currencyText);
}

void BaseCurrencyUiHandler::SetupCurrency(int value) {
    if (currencyText) currencyText->SetText(std::to_string(value));
}

namespace {
// Shared by Add and Remove so that both name the same object and method.
KvCallback<int> Listener(BaseCurrencyUiHandler* counter) {
    return {counter, &BaseCurrencyUiHandler::SetupCurrency};
}
}  // namespace

void CoinCurrency::OnEnable() {
    CoinCurrencyEventManager::OnCoinCurrencyUpdate.Add(Listener(this));
    // Updates sent while the counter was disabled did not reach it, so the label is refreshed from
    // the stored balance.
    SetupCurrency(PlayerPrefManager::CurrencyCoin());
}

void CoinCurrency::OnDisable() {
    CoinCurrencyEventManager::OnCoinCurrencyUpdate.Remove(Listener(this));
}

HC_REGISTER_TYPE(BaseCurrencyUiHandler, engine::Behaviour)
HC_REGISTER_TYPE(CoinCurrency, BaseCurrencyUiHandler)
