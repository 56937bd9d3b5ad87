/*
 * Keeps the current health private, so subclasses write it through SetCurrentHealth, which stores
 * the value as given and leaves clamping and notices to the overriding methods. Until OnStart or a
 * subclass writes it, CurrentHealth reads 0 whatever initialHealth holds.
 */
#pragma once

#include "core/base/KvBehaviour.h"
#include "framework/kits/KvHealthInterfaces.h"

// Health that starts at `initialHealth` on the first frame; subclasses say how it changes.
class KvHealthBase : public KvBehaviour, public IKvHealth {
public:
    static void Reflect(engine::TypeBuilder<KvHealthBase>& r);

    void OnStart() override;
    void SetHealth(float health) override = 0;
    float GetHealth() override = 0;
    virtual void AddHealth(float healthToAdd) = 0;
    virtual void RemoveHealth(float healthToRemove) = 0;

    float CurrentHealth() const { return _currentHealth; }

    float initialHealth = 0.0f;
    float maxHealth = 0.0f;

protected:
    KvHealthBase() = default;
    void SetCurrentHealth(float value) { _currentHealth = value; }

private:
    float _currentHealth = 0.0f;
};
