#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

// A balance counter on the HUD; it listens to its currency's list while enabled.
class BaseCurrencyUiHandler : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<BaseCurrencyUiHandler>& r);

    // Writes the balance into the label.
    virtual void SetupCurrency(int value);

    engine::Ref<engine::Text> currencyText;
};

// The coin counter: no animation.
class CoinCurrency : public BaseCurrencyUiHandler {
public:
    void OnEnable() override;
    void OnDisable() override;
};
