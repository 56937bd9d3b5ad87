#pragma once

#include "engine/object/Ref.h"
#include "world/weapons/WeaponPickable.h"

class GunShoot;

// A toy gun: its own attack clip, and a shot at the press.
class GunPickable : public WeaponPickable {
public:
    static void Reflect(engine::TypeBuilder<GunPickable>& r);

    void OnStart() override;

    PlayerAnimatorAttackIds attack = PlayerAnimatorAttackIds::Fire;

protected:
    PlayerInteractionsEvents ActsOn() const override { return PlayerInteractionsEvents::AttackStart; }
    bool Act() override;
    const PlayerAnimatorAttackIds* AttackClip() const override { return &attack; }

private:
    engine::Ref<GunShoot> _gunShoot;
};
