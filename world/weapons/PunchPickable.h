#pragma once

#include "engine/object/Ref.h"
#include "world/weapons/WeaponPickable.h"

namespace engine {
class SceneObject;
}

class PunchAnimation;

// A boxing glove: worn, it takes the place of the cat's leg; the press throws the punch, whose
// peak lands the hit.
class PunchPickable : public WeaponPickable {
public:
    static void Reflect(engine::TypeBuilder<PunchPickable>& r);

    void OnStart() override;

    PlayerAnimatorAttackIds attack = PlayerAnimatorAttackIds::None;

protected:
    PlayerInteractionsEvents ActsOn() const override { return PlayerInteractionsEvents::AttackStart; }
    bool Act() override;
    const PlayerAnimatorAttackIds* AttackClip() const override { return &attack; }
    void OnHeld(bool held) override;

private:
    engine::Ref<engine::SceneObject> _catLeg;
    engine::Ref<PunchAnimation> _punchAnimation;
};
