/*
 * Starts the glove's animation when the weapon acts, leaving the blow to that animation, and swaps
 * leg and glove as it is held or let go. In the swap, leg and animation may each be missing.
 */
#include "world/weapons/PunchPickable.h"

#include "engine/object/SceneObject.h"
#include "world/player/PlayerData.h"
#include "world/weapons/PunchAnimation.h"

void PunchPickable::Reflect(engine::TypeBuilder<PunchPickable>& r) {
    r.Field("attack", &PunchPickable::attack);
}

void PunchPickable::OnStart() {
    WeaponPickable::OnStart();
    _catLeg = PlayerData::PlayerCatLeg();
    _punchAnimation = GetComponent<PunchAnimation>();
}

bool PunchPickable::Act() {
    if (!_punchAnimation) return false;
    _punchAnimation->HitAnimate();
    return true;
}

void PunchPickable::OnHeld(bool held) {
    if (_catLeg) _catLeg->SetActive(!held);
    if (_punchAnimation) _punchAnimation->SetMesh(held);
}

HC_REGISTER_TYPE(PunchPickable, WeaponPickable)
