/*
 * Drives the granny's Animator from her states' requests and decides whether a swing knocks the
 * cat out. Poses are values of one float parameter: -1 sitting, 0 standing, 1 walking, 2 holding
 * the pan. AttackWithPan starts a swing and keeps IsAttacking set until a delayed call clears it;
 * OnAttack judges the blow in between. The blends and the delayed call share one handle, which
 * refers to whichever started last.
 */
#include "world/granny/AiAnimator.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "framework/flow/KvGameManager.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAgentConfigSO.h"
#include "world/granny/GrannyClips.h"
#include "world/player/PlayerSleepEvent.h"

void AiAnimator::Reflect(engine::TypeBuilder<AiAnimator>& r) {
    r.Method("OnAttack", &AiAnimator::OnAttack).Method("AttackWithPan", &AiAnimator::AttackWithPan);
}

void AiAnimator::OnStart() {
    Resolve();
}

void AiAnimator::Resolve() {
    if (!AiAgent) AiAgent = GetComponent<::AiAgent>();
    if (!_animator) _animator = GetComponent<engine::Animator>();
}

void AiAnimator::OnDisable() {
    _tween.Kill();
}

engine::Animator* AiAnimator::AnimationComponent() const {
    return _animator ? _animator.get() : GetComponent<engine::Animator>();
}

KvGameManager* AiAnimator::Manager() const {
    return KvGameManager::Instance();
}

void AiAnimator::TweenState(float endValue, float duration) {
    Resolve();
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    // The callbacks hold their own reference and test it at each call, because the tween runs on
    // after this method returns.
    engine::Ref<engine::Animator> target(animator);
    _tween = engine::Tween::To<float>(
        this, [target] { return target ? target->GetFloat(kStateParameter) : 0.0f; },
        [target](float v) {
            if (target) target->SetFloat(kStateParameter, v);
        },
        endValue, duration);
}

void AiAnimator::IsWalking(bool isWalk, float duration) {
    TweenState(isWalk ? 1.0f : 0.0f, duration);
}

void AiAnimator::Sitting(float duration) {
    TweenState(-1.0f, duration);
}

void AiAnimator::HoldingFryPan(bool State, float duration) {
    if (State) TweenState(2.0f, duration);
}

float AiAnimator::SwingClipLength() {
    const engine::AnimatorController* controller =
        _animator ? _animator->runtimeAnimatorController() : nullptr;
    if (controller) {
        for (const auto& clip : controller->animationClips()) {
            if (clip.name == kAttackClip) return clip.length;
        }
    }
    // Without a controller or a clip of that name the swing counts as 1 second, so with the
    // recovery of 0.5 the next may start after 1.5 seconds.
    return 1.0f;
}

void AiAnimator::AttackWithPan() {
    // AiAttackState calls this on every frame in reach; the flag lets only the first call start a
    // swing.
    if (IsAttacking) return;
    Resolve();
    IsAttacking = true;
    if (AiAgent) AiAgent->DebugLog("Is Attacking");
    if (_animator) _animator->SetTrigger(kAttackTrigger);
    const float length = SwingClipLength();
    if (AiAgent) AiAgent->DebugLog("animationLength=>" + std::to_string(length));
    _tween = engine::Tween::DelayedCall(
        this, length + kSwingRecovery,
        [this] {
            if (AiAgent) AiAgent->DebugLog("AttackComplete");
            IsAttacking = false;
            // Clears a trigger the animator has not consumed, which could otherwise start a swing
            // late.
            if (_animator) _animator->ResetTrigger(kAttackTrigger);
        },
        false);
}

void AiAnimator::OnAttack() {
    Resolve();
    if (!AiAgent) return;
    AiAgent->DebugLog("OnAttack");
    // The distance is measured again because the cat may have moved since the swing began. Exactly
    // AttackDistance is a miss.
    if (AiAgent->GetDistanceFromPlayer() >= AiAgent->Config().AttackDistance) return;
    AiAgent->DebugLog("Attack Successfully ");
    // Stops AiAgent::OnUpdate, so the attack state orders no further swing.
    AiAgent->IsPlayerDie = true;
    KvGameManager* manager = Manager();
    PlayerSleepEvent::Sleep(false, false, manager ? manager->GameplaySceneName() : std::string(), true);
    KvSoundManagerEvent::PlayOneShot(GrannyClips::Attack());
}

HC_REGISTER_TYPE(AiAnimator, engine::Behaviour)
