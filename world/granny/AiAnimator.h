#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Animator;
}

class AiAgent;
class KvGameManager;

// Turns the states' wishes into animation: the locomotion blend "State", the frying-pan swing, and the
// blow that lands when the swing's clip event fires.
class AiAnimator : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AiAnimator>& r);

    void OnStart() override;
    void OnDisable() override;

    engine::Animator* AnimationComponent() const;
    // The run's game manager, whose gameplay scene the knock-out reloads.
    KvGameManager* Manager() const;

    // Tweens "State" from its current value to 1 (walking) or 0 (standing). A tween still running is
    // left alone, so both write until each ends.
    void IsWalking(bool isWalk, float duration);
    void Sitting(float duration);
    // Only `State` true does anything (towards 2).
    void HoldingFryPan(bool State, float duration);
    void AttackWithPan();
    bool IsInAttackAnimation() const { return IsAttacking; }
    // The swing clip's event: knocks the cat out when it is still within reach.
    void OnAttack();

    engine::Ref<::AiAgent> AiAgent;
    engine::TweenHandle _tween;
    bool IsAttacking = false;

    static constexpr const char* kStateParameter = "State";
    static constexpr const char* kAttackTrigger = "Attack";
    static constexpr const char* kAttackClip = "Attack";
    // A swing can start again only this long after the clip's length.
    static constexpr float kSwingRecovery = 0.5f;

private:
    void Resolve();
    void TweenState(float endValue, float duration);
    float SwingClipLength();

    engine::Ref<engine::Animator> _animator;
};
