/*
 * Turns the base weapon's act into a BatHit sweep, using the component looked up at start.
 */
#include "world/weapons/BatPickable.h"

#include "world/weapons/WeaponHit.h"

void BatPickable::OnStart() {
    WeaponPickable::OnStart();
    _batHit = GetComponent<BatHit>();
}

bool BatPickable::Act() {
    if (!_batHit) return false;
    _batHit->Hit();
    return true;
}

HC_REGISTER_TYPE(BatPickable, WeaponPickable)
