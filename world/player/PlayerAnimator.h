#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/player/PlayerMovementEvent.h"

namespace engine {
class Animator;
}

// The bridge between the cat's records and its animation state machine. The clips call the six
// animation-event operations at their key moments, which raise the records that land each action.
class PlayerAnimator : public engine::Behaviour,
                       public Korvane::Tools::Events::IKvEventListener<PlayerMovementEvent>,
                       public Korvane::Tools::Events::IKvEventListener<PlayerInteractionsEvent> {
public:
    static void Reflect(engine::TypeBuilder<PlayerAnimator>& r);

    // Parameter ids; IsGrounded is also read by the player's sounds.
    static const int Horizontal;
    static const int Vertical;
    static const int WalkSpeedMultiplier;
    static const int IsGrounded;
    static const int Jump;
    static const int Attack;
    static const int Pick;
    static const int IsPicked;
    static const int Drop;
    static const int Throw;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OnKvEvent(PlayerMovementEvent kvEventData) override;
    void OnKvEvent(PlayerInteractionsEvent kvEventData) override;

    void AttackAnimationEvent();
    void AttackEndAnimationEvent();
    void PickAnimationEvent();
    void PickEndAnimationEvent();
    void ThrowAnimationEvent();
    void ThrowEndAnimationEvent();

    float walkSpeedMultiplier = 1.0f;
    bool debugAnimEvents = false;

private:
    void DebugLog(const char* text) const;

    engine::Ref<engine::Animator> _animator;
};
