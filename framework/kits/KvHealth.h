#pragma once

#include "engine/ui/CallbackList.h"
#include "framework/kits/KvHealthBase.h"

// Health clamped to [0, maxHealth] with a notice for every change; change notices carry the
// health as a fraction of the maximum.
class KvHealth : public KvHealthBase {
public:
    using FloatCallbacks = engine::CallbackList<float>;
    using Callbacks = engine::CallbackList<>;

    static void Reflect(engine::TypeBuilder<KvHealth>& r);

    KvHealth();

    void SetHealth(float health) override;
    float GetHealth() override;
    void AddHealth(float healthToAdd) override;
    void RemoveHealth(float healthToRemove) override;

    FloatCallbacks onSetHealth;
    Callbacks onGetHealth;
    Callbacks onZeroHealth;
    FloatCallbacks onAddHealth;
    FloatCallbacks onRemoveHealth;
    FloatCallbacks onHealthChange;

private:
    void NotifyChange();
};
