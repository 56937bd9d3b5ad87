/*
 * Sends the weapon's act to the TaserHit looked up at start; without that component the act
 * reports false and nothing is swept.
 */
#include "world/weapons/TaserPickable.h"

#include "world/weapons/WeaponHit.h"

void TaserPickable::Reflect(engine::TypeBuilder<TaserPickable>& r) {
    r.Field("attack", &TaserPickable::attack);
}

void TaserPickable::OnStart() {
    WeaponPickable::OnStart();
    _taserHit = GetComponent<TaserHit>();
}

bool TaserPickable::Act() {
    if (!_taserHit) return false;
    _taserHit->Hit();
    return true;
}

HC_REGISTER_TYPE(TaserPickable, WeaponPickable)
