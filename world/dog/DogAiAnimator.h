#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/dog/DogAiAnimatorEvent.h"

namespace engine {
class Animator;
}

// Applies the dog's animation parameter records to its animator; its bite clip's events come back
// through here as records.
class DogAiAnimator : public engine::Behaviour,
                      public Korvane::Tools::Events::IKvEventListener<DogAiAnimatorEvent> {
public:
    static void Reflect(engine::TypeBuilder<DogAiAnimator>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(DogAiAnimatorEvent kvEventData) override;

    engine::Animator* AnimationComponent();

    void SetInt(int id, int value);
    void SetBool(int id, bool value);
    void SetFloat(int id, float value);
    void SetTrigger(int id);

    // Called by the bite clip's events.
    void BiteStartAnimationEvent();
    void BiteEndAnimationEvent();
    void AttackEndAnimationEvent();

    // The parameter ids, computed once from their names.
    static int Idle();
    static int IsWalking();
    static int WalkSpeed();
    static int TurnSpeed();
    static int IsRunning();
    static int IsAttacking();

    bool debugAnimEvents = false;

private:
    engine::Ref<engine::Animator> _animator;
};
