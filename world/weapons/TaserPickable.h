#pragma once

#include "engine/object/Ref.h"
#include "world/weapons/WeaponPickable.h"

class TaserHit;

// A taser: a poke, and a shock at the poke's hit moment.
class TaserPickable : public WeaponPickable {
public:
    static void Reflect(engine::TypeBuilder<TaserPickable>& r);

    void OnStart() override;

    PlayerAnimatorAttackIds attack = PlayerAnimatorAttackIds::Poke;

protected:
    PlayerInteractionsEvents ActsOn() const override { return PlayerInteractionsEvents::Attack; }
    bool Act() override;
    const PlayerAnimatorAttackIds* AttackClip() const override { return &attack; }

private:
    engine::Ref<TaserHit> _taserHit;
};
