#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/player/PlayerAnimatorAttacksEvent.h"

namespace engine {
class Animator;
}  // namespace engine

// Selects the attack clip through the integer "AttackId": the default attack unless a weapon says otherwise.
class PlayerAnimatorAttacks : public engine::Behaviour,
                              public Korvane::Tools::Events::IKvEventListener<PlayerAnimatorAttacksEvent> {
public:
    static void Reflect(engine::TypeBuilder<PlayerAnimatorAttacks>& r);
    static const int AttackId;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(PlayerAnimatorAttacksEvent kvEventData) override;

    PlayerAnimatorAttackIds defaultAttack = PlayerAnimatorAttackIds::Slap;

private:
    void SetId(PlayerAnimatorAttackIds id);

    engine::Ref<engine::Animator> _animator;
};
