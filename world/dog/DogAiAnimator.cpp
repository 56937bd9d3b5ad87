/*
 * Turns broadcast parameter records into calls on the dog's animator, and the bite clip's
 * callbacks into records for other listeners. While enabled it listens for DogAiAnimatorEvent, and
 * OnKvEvent picks the setter that matches the record's kind. The setters reach the animator
 * through AnimationComponent, which looks it up on first use. One event type travels both ways, so
 * the switch passes over the bite records this class raises itself.
 */
#include "world/dog/DogAiAnimator.h"

#include "core/events/RegisterEvent.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"

using Korvane::Tools::Events::RegisterEvent;

void DogAiAnimator::Reflect(engine::TypeBuilder<DogAiAnimator>& r) {
    r.Field("debugAnimEvents", &DogAiAnimator::debugAnimEvents)
        .Method("BiteStartAnimationEvent", &DogAiAnimator::BiteStartAnimationEvent)
        .Method("BiteEndAnimationEvent", &DogAiAnimator::BiteEndAnimationEvent)
        .Method("AttackEndAnimationEvent", &DogAiAnimator::AttackEndAnimationEvent);
}

int DogAiAnimator::Idle() {
    // The function-local static hashes the name on the first call only; later calls return the
    // stored id. The states and DogAttacker use these same functions, so sender and receiver agree
    // on the id.
    static const int id = engine::Animator::StringToHash("Idle");
    return id;
}
int DogAiAnimator::IsWalking() {
    static const int id = engine::Animator::StringToHash("IsWalking");
    return id;
}
int DogAiAnimator::WalkSpeed() {
    static const int id = engine::Animator::StringToHash("WalkSpeed");
    return id;
}
int DogAiAnimator::TurnSpeed() {
    static const int id = engine::Animator::StringToHash("TurnSpeed");
    return id;
}
int DogAiAnimator::IsRunning() {
    static const int id = engine::Animator::StringToHash("IsRunning");
    return id;
}
int DogAiAnimator::IsAttacking() {
    static const int id = engine::Animator::StringToHash("IsAttacking");
    return id;
}

void DogAiAnimator::OnEnable() {
    RegisterEvent::KvEventStartListening<DogAiAnimatorEvent>(this);
}

void DogAiAnimator::OnDisable() {
    RegisterEvent::KvEventStopListening<DogAiAnimatorEvent>(this);
}

void DogAiAnimator::OnStart() {
    AnimationComponent();
}

engine::Animator* DogAiAnimator::AnimationComponent() {
    // Looked up on demand, so a record that arrives before OnStart still finds the animator. While
    // none is found the reference stays empty and the next call searches again.
    if (!_animator) _animator = GetComponent<engine::Animator>();
    return _animator.get();
}

void DogAiAnimator::SetInt(int id, int value) {
    if (engine::Animator* a = AnimationComponent()) a->SetInteger(id, value);
}
void DogAiAnimator::SetBool(int id, bool value) {
    if (engine::Animator* a = AnimationComponent()) a->SetBool(id, value);
}
void DogAiAnimator::SetFloat(int id, float value) {
    if (engine::Animator* a = AnimationComponent()) a->SetFloat(id, value);
}
void DogAiAnimator::SetTrigger(int id) {
    if (engine::Animator* a = AnimationComponent()) a->SetTrigger(id);
}

void DogAiAnimator::BiteStartAnimationEvent() {
    // The flag affects only the log line; the record is raised either way.
    if (debugAnimEvents) engine::Log::Info("Bite Start Animation Event");
    DogAiAnimatorEvent::BiteStart();
}

void DogAiAnimator::BiteEndAnimationEvent() {
    if (debugAnimEvents) engine::Log::Info("Bite End Animation Event");
    DogAiAnimatorEvent::BiteEnd();
}

void DogAiAnimator::AttackEndAnimationEvent() {
    if (debugAnimEvents) engine::Log::Info("Attack End Animation Event");
    DogAiAnimatorEvent::AttackEnd();
}

void DogAiAnimator::OnKvEvent(DogAiAnimatorEvent e) {
    if (!AnimationComponent()) return;
    switch (e.Event) {
        case DogAiAnimatorEvents::SetInt:
            SetInt(e.IntId, e.IntValue);
            break;
        case DogAiAnimatorEvents::SetBool:
            SetBool(e.BoolId, e.BoolValue);
            break;
        case DogAiAnimatorEvents::SetFloat:
            SetFloat(e.FloatId, e.FloatValue);
            break;
        case DogAiAnimatorEvents::SetTrigger:
            SetTrigger(e.TriggerId);
            break;
        // BiteStart, BiteEnd and AttackEnd land here. They report what the clip did and carry no
        // parameter to set, and raising anything in answer would loop back into this handler.
        default:
            break;
    }
}

HC_REGISTER_TYPE(DogAiAnimator, engine::Behaviour)
