/*
 * Subscribes to a health's change notices while enabled and writes the reported fraction to the
 * image; enabling reads no current value, so the fill waits for the next notice.
 */
#include "framework/kits/KvHealthBar.h"

void KvHealthBar::Reflect(engine::TypeBuilder<KvHealthBar>& r) {
    r.Field("health", &KvHealthBar::health).Field("filler", &KvHealthBar::filler);
}

void KvHealthBar::OnEnable() {
    if (health) health->onHealthChange.AddListener(this, &KvHealthBar::OnHealthChange);
}

void KvHealthBar::OnDisable() {
    if (health) health->onHealthChange.RemoveListener(this, &KvHealthBar::OnHealthChange);
}

void KvHealthBar::OnHealthChange(float fraction) {
    if (filler) filler->SetFillAmount(fraction);
}

HC_REGISTER_TYPE(KvHealthBar, engine::Behaviour)
