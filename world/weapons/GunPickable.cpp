/*
 * Fires the GunShoot found at start when the base weapon acts, and reports false if the object has
 * none.
 */
#include "world/weapons/GunPickable.h"

#include "world/weapons/GunShoot.h"

void GunPickable::Reflect(engine::TypeBuilder<GunPickable>& r) {
    r.Field("attack", &GunPickable::attack);
}

void GunPickable::OnStart() {
    WeaponPickable::OnStart();
    _gunShoot = GetComponent<GunShoot>();
}

bool GunPickable::Act() {
    if (!_gunShoot) return false;
    _gunShoot->Shoot();
    return true;
}

HC_REGISTER_TYPE(GunPickable, WeaponPickable)
