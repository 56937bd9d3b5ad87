/*
 * Runs a round of mouse catching for one cage. FindRats collects the mice once and fixes the
 * target, Run zeroes the count and sends them out, and OnKvEvent takes in one catch at a time
 * until the count meets the target. Catches are heard only between OnEnable and OnDisable.
 */
#include "world/mousecage/MouseChaseRats.h"

#include <algorithm>

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "world/mousecage/MouseChaseRat.h"
#include "world/rareitems/MouseCageEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void MouseChaseRats::Reflect(engine::TypeBuilder<MouseChaseRats>& r) {
    r.Field("collectEffect", &MouseChaseRats::collectEffect)
        .Field("collectSound1", &MouseChaseRats::collectSound1)
        .Field("collectSound2", &MouseChaseRats::collectSound2);
}

void MouseChaseRats::OnEnable() { RegisterEvent::KvEventStartListening<MouseChaseRatsEvent>(this); }

void MouseChaseRats::OnDisable() { RegisterEvent::KvEventStopListening<MouseChaseRatsEvent>(this); }

void MouseChaseRats::OnStart() { FindRats(); }

// Its active children that are mice, on its first frame.
void MouseChaseRats::FindRats() {
    // Both OnStart and Run call this, whichever comes first; the flag keeps the second call from
    // rebuilding the list.
    if (_found) return;
    _found = true;
    _rats.clear();
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        // An inactive mouse could not be caught, so counting it would put the target out of reach.
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* rat = child->gameObject()->GetComponent<MouseChaseRat>()) _rats.emplace_back(rat);
    }
    _ratsDetectTarget = static_cast<int>(_rats.size());
}

void MouseChaseRats::Run() {
    FindRats();
    _ratsDetectCount = 0;
    for (const auto& rat : _rats)
        if (rat) rat->StartRunning();
}

void MouseChaseRats::Stop() {
    for (const auto& rat : _rats)
        if (rat) rat->Stop();
    _ratsDetectCount = 0;
}

void MouseChaseRats::OnKvEvent(MouseChaseRatsEvent kvEventData) {
    MouseChaseRat* rat = kvEventData.Rat.get();
    // Only a mouse of this cage that is out: a second touch of one already caught (two of the cat's
    // colliders in one frame) counts nothing.
    if (!rat || !rat->isRunning()) return;
    // The event goes out to every listener, so a mouse from another cage can arrive here too.
    if (std::find(_rats.begin(), _rats.end(), engine::Ref<MouseChaseRat>(rat)) == _rats.end()) return;
    // Played before Stop, which takes the mouse back to its start pose; afterwards the position
    // would no longer be the place of the catch.
    KvUtilities::PlayEffectAt(collectEffect.get(), _collectEffect,
                              rat->transform()->position() + engine::Vector3{0.0f, 0.25f, 0.0f});
    rat->Stop();
    ++_ratsDetectCount;
    KvSoundManagerEvent::PlayOneShot(collectSound1.get());
    KvSoundManagerEvent::PlayOneShot(collectSound2.get());
    // With three mice the count goes 1, 2, 3 and the third catch ends the round.
    if (_ratsDetectCount == _ratsDetectTarget) MouseCageEvent::AllRatsCaught();
}

HC_REGISTER_TYPE(MouseChaseRats, engine::Behaviour)
