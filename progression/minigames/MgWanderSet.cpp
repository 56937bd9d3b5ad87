/*
 * Keeps one round of wandering targets: it gathers them once, shows, runs and stops them together,
 * and counts the catches. The two concrete sets differ in target type, sounds and completion
 * event; each hands the target named in its event to Caught, which does the shared work. Active
 * has to come before Run in a new round, since Run starts only targets that are switched on.
 */
#include "progression/minigames/MgWanderSet.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "progression/minigames/MgWanderer.h"
#include "progression/minigames/MiniGamesHudEvents.h"

using Korvane::Tools::Events::RegisterEvent;

namespace {
constexpr float kEffectRaise = 0.25f;

template <class T>
void CollectActive(const engine::SceneObject& root, std::vector<engine::Ref<MgWanderer>>& out) {
    // Inactive children are left out, so a target that is off during this one search does not join
    // the set, even if it is shown later.
    for (T* target : root.GetComponentsInChildren<T>(false)) out.emplace_back(target);
}
}  // namespace

void MgWanderSet::Reflect(engine::TypeBuilder<MgWanderSet>& r) {
    r.Field("collectEffect", &MgWanderSet::collectEffect);
}

// Taken when first needed rather than on the first frame: the game activates and uses its set in
// the same call.
void MgWanderSet::EnsureTargets() {
    if (_collected) return;
    _collected = true;
    CollectTargets(_targets);
    _detectTarget = static_cast<int>(_targets.size());
}

void MgWanderSet::Active() {
    EnsureTargets();
    for (auto& target : _targets) {
        if (!target) continue;
        // Stop comes first because it switches a running target off; the other way round that
        // target would stay hidden.
        target->Stop();
        target->gameObject()->SetActive(true);
    }
    MiniGamesUpdateCounterUIEvent::ActiveCounterUIWithTarget(_detectTarget);
}

void MgWanderSet::Run() {
    _detectCount = 0;
    RunWithoutCountReset();
}

void MgWanderSet::RunWithoutCountReset() {
    EnsureTargets();
    for (auto& target : _targets) {
        // A caught target was switched off by its own Stop, so it is passed over here: with one of
        // four caught, three run on.
        if (target && target->gameObject()->activeSelf()) target->Run();
    }
}

void MgWanderSet::Stop() {
    for (auto& target : _targets) {
        if (target) target->Stop();
    }
    _detectCount = 0;
}

void MgWanderSet::Caught(MgWanderer* target) {
    // Stop clears the running flag, so a second report of the same catch is dropped and cannot
    // count twice.
    if (!target || !target->IsRunning()) return;
    // The effect is placed before Stop, which moves the target back to its start pose.
    KvUtilities::PlayEffectAt(collectEffect.get(), _collectEffect,
                              target->transform()->position() + engine::Vector3(0.0f, kEffectRaise, 0.0f));
    target->Stop();
    _detectCount += 1;
    MiniGamesUpdateCounterUIEvent::UpdateCounterUI(_detectCount);
    PlayCollectClip();
    // Checked only after a catch, so an empty set raises nothing; with three targets the third
    // catch makes 3 >= 3 and raises it.
    if (_detectCount >= _detectTarget) RaiseAllCollected();
}

void MgFoods::Reflect(engine::TypeBuilder<MgFoods>& r) {
    r.Field("collectSound", &MgFoods::collectSound);
}
void MgFoods::OnEnable() {
    RegisterEvent::KvEventStartListening<MgFoodsEvent>(this);
}
void MgFoods::OnDisable() {
    RegisterEvent::KvEventStopListening<MgFoodsEvent>(this);
}
void MgFoods::OnKvEvent(MgFoodsEvent kvEventData) {
    Caught(kvEventData.Food.get());
}
void MgFoods::CollectTargets(std::vector<engine::Ref<MgWanderer>>& out) {
    CollectActive<MgFood>(*gameObject(), out);
}
void MgFoods::PlayCollectClip() {
    KvSoundManagerEvent::PlayOneShot(collectSound.get());
}
void MgFoods::RaiseAllCollected() {
    MgFoodRunGameEvent::AllFoodsCollected();
}

void MgRats::Reflect(engine::TypeBuilder<MgRats>& r) {
    r.Field("collectSound1", &MgRats::collectSound1).Field("collectSound2", &MgRats::collectSound2);
}
void MgRats::OnEnable() {
    RegisterEvent::KvEventStartListening<MgRatsEvent>(this);
}
void MgRats::OnDisable() {
    RegisterEvent::KvEventStopListening<MgRatsEvent>(this);
}
void MgRats::OnKvEvent(MgRatsEvent kvEventData) {
    Caught(kvEventData.Rat.get());
}
void MgRats::CollectTargets(std::vector<engine::Ref<MgWanderer>>& out) {
    CollectActive<MgRat>(*gameObject(), out);
}
void MgRats::PlayCollectClip() {
    KvSoundManagerEvent::PlayOneShot(collectSound1.get());
    KvSoundManagerEvent::PlayOneShot(collectSound2.get());
}
void MgRats::RaiseAllCollected() {
    MgRatHuntGameEvent::AllRatsCollected();
}

HC_REGISTER_TYPE(MgWanderSet, engine::Behaviour)
HC_REGISTER_TYPE(MgFoods, MgWanderSet)
HC_REGISTER_TYPE(MgRats, MgWanderSet)
