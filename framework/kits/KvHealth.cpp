/*
 * Keeps health inside its range and tells listeners about it. Adding and removing both go through
 * SetHealth, which clamps, stores and sends the set and change notices; the caller then sends its
 * own notice and a second change notice. The new value is stored before these go out, so a
 * listener can already read it.
 */
#include "framework/kits/KvHealth.h"

#include <algorithm>

void KvHealth::Reflect(engine::TypeBuilder<KvHealth>& r) {
    r.Field("onSetHealth", &KvHealth::onSetHealth)
        .Field("onGetHealth", &KvHealth::onGetHealth)
        .Field("onZeroHealth", &KvHealth::onZeroHealth)
        .Field("onAddHealth", &KvHealth::onAddHealth)
        .Field("onRemoveHealth", &KvHealth::onRemoveHealth)
        .Field("onHealthChange", &KvHealth::onHealthChange)
        .Method("SetHealth", &KvHealth::SetHealth)
        .Method("AddHealth", &KvHealth::AddHealth)
        .Method("RemoveHealth", &KvHealth::RemoveHealth);
}

KvHealth::KvHealth() {
    initialHealth = 100.0f;
    maxHealth = 100.0f;
}

void KvHealth::SetHealth(float health) {
    // The inner max keeps the upper bound from dropping below 0, since std::clamp is undefined
    // when its bounds cross.
    SetCurrentHealth(std::clamp(health, 0.0f, std::max(maxHealth, 0.0f)));
    onSetHealth.Invoke(CurrentHealth());
    NotifyChange();
}

float KvHealth::GetHealth() {
    onGetHealth.Invoke();
    return CurrentHealth();
}

// The notices report the amount asked for, not the amount left after clamping.
void KvHealth::AddHealth(float healthToAdd) {
    SetHealth(CurrentHealth() + healthToAdd);
    onAddHealth.Invoke(healthToAdd);
    NotifyChange();
}

void KvHealth::RemoveHealth(float healthToRemove) {
    SetHealth(CurrentHealth() - healthToRemove);
    onRemoveHealth.Invoke(healthToRemove);
    // Raised by removals only, and again by a removal when the health was already 0.
    if (CurrentHealth() <= 0.0f) onZeroHealth.Invoke();
    NotifyChange();
}

void KvHealth::NotifyChange() {
    onHealthChange.Invoke(CurrentHealth() / maxHealth);
}

HC_REGISTER_TYPE(KvHealth, KvHealthBase)
